// tav_atspi_reader: reads an application over the accessibility bus as a
// screen reader does, through libatspi, for the tests of atspi_reader.h.
//
// It runs apart from the test program, so that libatspi's synchronous calls
// and its GLib main loop never meet the Qt event loop that answers them: the
// test program keeps its event loop running while it waits for the answer.
//
//   tav_atspi_reader --fd N
//
// Commands come one a line on the socket N, and each gets one line of JSON
// back:
//   read PID PATH DEPTH   the node at PATH ("-" for the application, else
//                         child indices "0.3.1") of the application with
//                         the process id PID, and its descendants DEPTH
//                         levels down (-1: all)
//   do PID PATH ACTION    runs the node's action named ACTION (the rest of
//                         the line) through the Action interface
//   listen PID            registers for the bus's focus events ("focus:"
//                         and "object:state-changed:focused"), as a screen
//                         reader does, and from then on keeps those the
//                         application sends; it reads nothing when they
//                         come (the registration alone is what a program
//                         sees of a listener)
//   events PID            the focus events kept since the last "events",
//                         each with its source's object path on the bus:
//                         {"events": [{"type", "detail1", "path"}, ...]};
//                         what the application sent before it answered a
//                         call made here is all among them
//   insert PID PATH OFFSET TEXT
//                         puts TEXT (the rest of the line after one blank)
//                         in at OFFSET through the EditableText interface,
//                         as a reader's insert command does
// and the other commands by which a reader changes a node, each through the
// interface a screen reader sends it by:
//   settext PID PATH TEXT         EditableText: the whole text replaced
//   value PID PATH NUMBER         Value: the current value set
//   selectrow PID PATH ROW        Table: the row added to the selection
//   selecttext PID PATH START END Text: the characters selected
// A failure is {"error": "..."}.
#include <atspi/atspi.h>
#include <dbus/dbus.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every call waits this long for the application; the test program answers
// as soon as its event loop runs, a busy machine may delay it.
constexpr int kCallLimitMs = 30000;
constexpr std::chrono::seconds kBusLimit{60};

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + quoted(items[i]);
  return out + "]";
}

// Takes a string libatspi handed over.
std::string taken(gchar* s) {
  std::string out = s ? s : "";
  g_free(s);
  return out;
}

struct Failure {
  std::string why;
};

// Throws the call's error, if any.
void check(GError*& error, const char* what) {
  if (!error) return;
  std::string why = std::string(what) + ": " + error->message;
  g_clear_error(&error);
  throw Failure{why};
}

std::string nameOf(AtspiAccessible* obj) {
  GError* error = nullptr;
  std::string name = taken(atspi_accessible_get_name(obj, &error));
  check(error, "name");
  return name;
}

const char* nickOf(GType type, int value) {
  auto* klass = static_cast<GEnumClass*>(g_type_class_ref(type));
  GEnumValue* v = g_enum_get_value(klass, value);
  const char* nick = v ? v->value_nick : "unknown";
  g_type_class_unref(klass);
  return nick;
}

std::string nodeJson(AtspiAccessible* obj, const std::string& path, int depth) {
  GError* error = nullptr;
  std::ostringstream out;
  out << "{\"path\":" << quoted(path);
  out << ",\"role\":" << quoted(taken(atspi_accessible_get_role_name(obj, &error)));
  check(error, "role");
  out << ",\"name\":" << quoted(nameOf(obj));
  out << ",\"description\":" << quoted(taken(atspi_accessible_get_description(obj, &error)));
  check(error, "description");

  std::vector<std::string> states;
  if (AtspiStateSet* set = atspi_accessible_get_state_set(obj)) {
    if (GArray* all = atspi_state_set_get_states(set)) {
      for (guint i = 0; i < all->len; ++i)
        states.push_back(nickOf(ATSPI_TYPE_STATE_TYPE, g_array_index(all, AtspiStateType, i)));
      g_array_free(all, TRUE);
    }
    g_object_unref(set);
  }
  out << ",\"states\":" << list(states);

  std::vector<std::string> interfaces;
  if (GArray* all = atspi_accessible_get_interfaces(obj)) {
    for (guint i = 0; i < all->len; ++i) {
      gchar* name = g_array_index(all, gchar*, i);
      interfaces.push_back(name);
      g_free(name);
    }
    g_array_free(all, TRUE);
  }
  out << ",\"interfaces\":" << list(interfaces);

  if (AtspiText* text = atspi_accessible_get_text_iface(obj)) {
    const gint count = atspi_text_get_character_count(text, &error);
    check(error, "character count");
    out << ",\"text\":" << quoted(taken(atspi_text_get_text(text, 0, count, &error)));
    check(error, "text");
    g_object_unref(text);
  }
  if (AtspiValue* value = atspi_accessible_get_value_iface(obj)) {
    out << ",\"value\":" << atspi_value_get_current_value(value, &error);
    check(error, "value");
    g_object_unref(value);
  }
  if (AtspiSelection* selection = atspi_accessible_get_selection_iface(obj)) {
    std::vector<std::string> selected;
    const gint n = atspi_selection_get_n_selected_children(selection, &error);
    check(error, "selected count");
    for (gint i = 0; i < n; ++i) {
      AtspiAccessible* child = atspi_selection_get_selected_child(selection, i, &error);
      check(error, "selected child");
      if (child) {
        selected.push_back(nameOf(child));
        g_object_unref(child);
      }
    }
    out << ",\"selected\":" << list(selected);
    g_object_unref(selection);
  }

  std::vector<std::string> labelledBy;
  if (GArray* relations = atspi_accessible_get_relation_set(obj, &error)) {
    for (guint i = 0; i < relations->len; ++i) {
      AtspiRelation* r = g_array_index(relations, AtspiRelation*, i);
      if (atspi_relation_get_relation_type(r) == ATSPI_RELATION_LABELLED_BY) {
        for (gint t = 0; t < atspi_relation_get_n_targets(r); ++t) {
          AtspiAccessible* target = atspi_relation_get_target(r, t);
          if (target) {
            labelledBy.push_back(nameOf(target));
            g_object_unref(target);
          }
        }
      }
      g_object_unref(r);
    }
    g_array_free(relations, TRUE);
  }
  check(error, "relations");
  out << ",\"labelledBy\":" << list(labelledBy);

  std::vector<std::string> actions;
  if (AtspiAction* action = atspi_accessible_get_action_iface(obj)) {
    const gint n = atspi_action_get_n_actions(action, &error);
    check(error, "action count");
    for (gint i = 0; i < n; ++i) {
      actions.push_back(taken(atspi_action_get_action_name(action, i, &error)));
      check(error, "action name");
    }
    g_object_unref(action);
  }
  out << ",\"actions\":" << list(actions);

  if (AtspiComponent* component = atspi_accessible_get_component_iface(obj)) {
    AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    check(error, "extents");
    if (r) {
      out << ",\"extents\":[" << r->x << "," << r->y << "," << r->width << "," << r->height << "]";
      g_free(r);
    }
    g_object_unref(component);
  }

  const gint count = atspi_accessible_get_child_count(obj, &error);
  check(error, "child count");
  out << ",\"childCount\":" << count;
  if (depth != 0) {
    out << ",\"children\":[";
    for (gint i = 0; i < count; ++i) {
      AtspiAccessible* child = atspi_accessible_get_child_at_index(obj, i, &error);
      check(error, "child");
      if (i) out << ",";
      const std::string childPath =
          path.empty() ? std::to_string(i) : path + "." + std::to_string(i);
      if (!child) {
        out << "{\"path\":" << quoted(childPath) << ",\"missing\":true}";
        continue;
      }
      try {
        out << nodeJson(child, childPath, depth - 1);
      } catch (...) {
        g_object_unref(child);
        throw;
      }
      g_object_unref(child);
    }
    out << "]";
  }
  out << "}";
  return out.str();
}

// The application with the process id `pid`, a new reference, or null.
AtspiAccessible* applicationOf(guint pid) {
  GError* error = nullptr;
  AtspiAccessible* desktop = atspi_get_desktop(0);
  if (!desktop) throw Failure{"no desktop on the accessibility bus"};
  AtspiAccessible* found = nullptr;
  const gint n = atspi_accessible_get_child_count(desktop, &error);
  for (gint i = 0; i < n && !found; ++i) {
    AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &error);
    g_clear_error(&error);
    if (!app) continue;
    const guint appPid = atspi_accessible_get_process_id(app, &error);
    g_clear_error(&error);
    if (appPid == pid)
      found = app;
    else
      g_object_unref(app);
  }
  g_clear_error(&error);
  g_object_unref(desktop);
  if (found) {
    // Every reading asks the application itself, as after an event: a
    // value held from an earlier reading would hide a change.
    atspi_accessible_set_cache_mask(found, ATSPI_CACHE_NONE);
    atspi_accessible_clear_cache(found);
  }
  return found;
}

// The node at `path` under the application, a new reference.
AtspiAccessible* nodeAt(guint pid, const std::string& path) {
  AtspiAccessible* node = applicationOf(pid);
  if (!node) throw Failure{"no application with process id " + std::to_string(pid) + " on the bus"};
  if (path == "-" || path.empty()) return node;
  std::stringstream steps(path);
  std::string step;
  while (std::getline(steps, step, '.')) {
    GError* error = nullptr;
    AtspiAccessible* child =
        atspi_accessible_get_child_at_index(node, std::atoi(step.c_str()), &error);
    g_object_unref(node);
    if (error || !child) {
      const std::string why = error ? error->message : "no such child";
      g_clear_error(&error);
      if (child) g_object_unref(child);
      throw Failure{"no node at " + path + " (" + why + ")"};
    }
    node = child;
  }
  return node;
}

// The focus events of the application listened to, as they came.
struct FocusEvent {
  std::string type;
  int detail1 = 0;
  std::string path;
};
std::string listenedBus;  // the application's name on the bus
std::vector<FocusEvent> focusEvents;
AtspiEventListener* focusListener = nullptr;

// Only what the event itself carries is kept: its source is not asked
// anything, so that listening changes nothing the application does.
void keepFocusEvent(const AtspiEvent* event) {
  if (!event || !event->source) return;
  const AtspiObject* source = ATSPI_OBJECT(event->source);
  if (!source->app || !source->app->bus_name || listenedBus != source->app->bus_name) return;
  focusEvents.push_back(
      {event->type ? event->type : "", event->detail1, source->path ? source->path : ""});
}

std::string listen(guint pid) {
  AtspiAccessible* app = applicationOf(pid);
  if (!app) throw Failure{"no application with process id " + std::to_string(pid) + " on the bus"};
  const AtspiObject* object = ATSPI_OBJECT(app);
  listenedBus = object->app && object->app->bus_name ? object->app->bus_name : "";
  g_object_unref(app);
  if (listenedBus.empty()) throw Failure{"the application has no name on the bus"};
  if (!focusListener) {
    focusListener = atspi_event_listener_new_simple(keepFocusEvent, nullptr);
    for (const char* type : {"focus:", "object:state-changed:focused"}) {
      GError* error = nullptr;
      atspi_event_listener_register(focusListener, type, &error);
      check(error, "registering for focus events");
    }
  }
  focusEvents.clear();
  return "{\"done\":true}";
}

std::string events(guint pid) {
  if (!focusListener) throw Failure{"not listening: send \"listen\" first"};
  // A call answered by the application: what it sent before the answer is
  // queued here before the answer, and is taken in below.
  AtspiAccessible* app = applicationOf(pid);
  if (!app) throw Failure{"no application with process id " + std::to_string(pid) + " on the bus"};
  GError* error = nullptr;
  atspi_accessible_get_child_count(app, &error);
  g_object_unref(app);
  check(error, "child count");
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  std::string out = "{\"events\":[";
  for (size_t i = 0; i < focusEvents.size(); ++i) {
    const FocusEvent& e = focusEvents[i];
    out += std::string(i ? "," : "") + "{\"type\":" + quoted(e.type) +
           ",\"detail1\":" + std::to_string(e.detail1) + ",\"path\":" + quoted(e.path) + "}";
  }
  focusEvents.clear();
  return out + "]}";
}

// The interface of `node` a command goes through, a new reference.
template <class Iface>
Iface* interfaceOf(AtspiAccessible* node, Iface* (*get)(AtspiAccessible*), const char* name,
                   const std::string& path) {
  Iface* iface = get(node);
  if (!iface) throw Failure{"the node at " + path + " has no " + name + " interface"};
  return iface;
}

std::string change(const std::string& command, guint pid, const std::string& path,
                   std::istringstream& in) {
  AtspiAccessible* node = nodeAt(pid, path);
  GError* error = nullptr;
  gboolean done = FALSE;
  try {
    if (command == "settext") {
      in.get();  // the blank before the text
      std::string text;
      std::getline(in, text);
      AtspiEditableText* e =
          interfaceOf(node, atspi_accessible_get_editable_text_iface, "EditableText", path);
      done = atspi_editable_text_set_text_contents(e, text.c_str(), &error);
      g_object_unref(e);
    } else if (command == "value") {
      double value = 0;
      in >> value;
      AtspiValue* v = interfaceOf(node, atspi_accessible_get_value_iface, "Value", path);
      done = atspi_value_set_current_value(v, value, &error);
      g_object_unref(v);
    } else if (command == "selectrow") {
      int row = 0;
      in >> row;
      AtspiTable* t = interfaceOf(node, atspi_accessible_get_table_iface, "Table", path);
      done = atspi_table_add_row_selection(t, row, &error);
      g_object_unref(t);
    } else {
      int start = 0, end = 0;
      in >> start >> end;
      AtspiText* t = interfaceOf(node, atspi_accessible_get_text_iface, "Text", path);
      done = atspi_text_set_selection(t, 0, start, end, &error);
      g_object_unref(t);
    }
  } catch (...) {
    g_object_unref(node);
    throw;
  }
  g_object_unref(node);
  check(error, command.c_str());
  return std::string("{\"done\":") + (done ? "true" : "false") + "}";
}

std::string answer(const std::string& line) {
  std::istringstream in(line);
  std::string command, path;
  guint pid = 0;
  in >> command >> pid >> path;
  if (command == "read") {
    int depth = 0;
    in >> depth;
    AtspiAccessible* node = nodeAt(pid, path);
    try {
      std::string out = "{\"node\":" + nodeJson(node, path == "-" ? "" : path, depth) + "}";
      g_object_unref(node);
      return out;
    } catch (...) {
      g_object_unref(node);
      throw;
    }
  }
  if (command == "do") {
    std::string action;
    std::getline(in >> std::ws, action);
    AtspiAccessible* node = nodeAt(pid, path);
    AtspiAction* iface = atspi_accessible_get_action_iface(node);
    g_object_unref(node);
    if (!iface) throw Failure{"the node at " + path + " has no Action interface"};
    GError* error = nullptr;
    const gint n = atspi_action_get_n_actions(iface, &error);
    std::vector<std::string> names;
    for (gint i = 0; i < n && !error; ++i) {
      names.push_back(taken(atspi_action_get_action_name(iface, i, &error)));
      if (names.back() == action && !error) {
        const gboolean done = atspi_action_do_action(iface, i, &error);
        g_object_unref(iface);
        check(error, "do action");
        return std::string("{\"done\":") + (done ? "true" : "false") + "}";
      }
    }
    g_object_unref(iface);
    check(error, "actions");
    throw Failure{"the node at " + path + " has no action \"" + action + "\" (it has " +
                  list(names) + ")"};
  }
  if (command == "listen") return listen(pid);
  if (command == "events") return events(pid);
  if (command == "insert") {
    int offset = 0;
    in >> offset;
    in.get();  // the blank before the text, which may itself begin with one
    std::string text;
    std::getline(in, text);
    AtspiAccessible* node = nodeAt(pid, path);
    AtspiEditableText* iface = atspi_accessible_get_editable_text_iface(node);
    g_object_unref(node);
    if (!iface) throw Failure{"the node at " + path + " has no EditableText interface"};
    GError* error = nullptr;
    const gboolean done = atspi_editable_text_insert_text(iface, offset, text.c_str(),
                                                          static_cast<gint>(text.size()), &error);
    g_object_unref(iface);
    check(error, "insert text");
    return std::string("{\"done\":") + (done ? "true" : "false") + "}";
  }
  if (command == "settext" || command == "value" || command == "selectrow" ||
      command == "selecttext")
    return change(command, pid, path, in);
  throw Failure{"unknown command: " + line};
}

// libatspi finds the accessibility bus through the session bus's launcher;
// asked before the launcher is there, it would settle on the session bus.
bool waitForLauncher(std::string& whyNot) {
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* session = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!session) {
    whyNot = std::string("no session bus: ") + (error.message ? error.message : "");
    dbus_error_free(&error);
    return false;
  }
  const auto end = Clock::now() + kBusLimit;
  bool up = false;
  while (!(up = dbus_bus_name_has_owner(session, "org.a11y.Bus", nullptr)) && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  dbus_connection_close(session);
  dbus_connection_unref(session);
  if (!up) whyNot = "org.a11y.Bus never came up on the session bus";
  return up;
}

bool writeAll(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int fd = -1;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--fd") == 0) fd = std::atoi(argv[i + 1]);
  if (fd < 0) {
    std::fprintf(stderr, "usage: %s --fd N\n", argv[0]);
    return 2;
  }
  std::string whyNot;
  const bool ready = waitForLauncher(whyNot) && atspi_init() >= 0;
  if (ready) atspi_set_timeout(kCallLimitMs, kCallLimitMs);
  if (!ready && whyNot.empty()) whyNot = "libatspi could not start";

  std::string pending;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buf, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      // Whatever the bus sent meanwhile (events for libatspi's cache) is
      // taken first.
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
      std::string reply;
      if (!ready) {
        reply = "{\"error\":" + quoted(whyNot) + "}";
      } else {
        try {
          reply = answer(line);
        } catch (const Failure& f) {
          reply = "{\"error\":" + quoted(f.why) + "}";
        }
      }
      if (!writeAll(fd, reply + "\n")) return 1;
    }
  }
  if (ready) atspi_exit();
  return 0;
}
