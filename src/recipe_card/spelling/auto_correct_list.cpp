/*
 * Keeps a fixed table of misspellings with their corrections and hands it, pair by pair and from
 * first to last, to a spelling component. The table is only the source: the auto-correct pass
 * reads its pairs back from the component, where the user's own additions stand beside them. An
 * edit to the table therefore reaches a recipe only through the load.
 */
#include "recipe_card/spelling/auto_correct_list.h"

namespace recipe_card {

// The table must agree with kAutoCorrectPairCount: one pair too many does not compile, while a
// missing one leaves an empty pair at the end, so change the constant with the list. A misspelling
// may hold a blank, because the pass looks for the entire key between blanks: "their are" is
// matched as one unit. The letter case of a correction written here does not reach the card, since
// the pass lowers it and then raises its first letter only where the found word began with a
// capital: "teh" becomes "the" and "Teh" becomes "The".
const std::array<AutoCorrectPair, kAutoCorrectPairCount>& autoCorrectPairs() {
  // Order matters: the pass applies the pairs one after the other.
  static constexpr std::array<AutoCorrectPair, kAutoCorrectPairCount> pairs{{
    {"abbout", "about"}, {"abotu", "about"}, {"absecce", "absence"},
    {"accesories", "accessories"}, {"accidant", "accident"}, {"accross", "across"},
    {"acheive", "achieve"}, {"acheived", "achieved"}, {"adn", "and"}, {"advanage", "advantage"},
    {"affraid", "afraid"}, {"agian", "again"}, {"agressive", "aggressive"}, {"ahppen", "happen"},
    {"ahve", "have"}, {"almsot", "almost"}, {"alot", "a lot"}, {"alway", "always"},
    {"amke", "make"}, {"anbd", "and"}, {"anual", "annual"}, {"apparant", "apparent"},
    {"asthe", "as the"}, {"atthe", "at the"}, {"awya", "away"}, {"bakc", "back"},
    {"becaus", "because"}, {"begining", "beginning"}, {"betwen", "between"}, {"bve", "be"},
    {"certian", "certain"}, {"chaneg", "change"}, {"cheif", "chief"}, {"chekc", "check"},
    {"circut", "circuit"}, {"claer", "clear"}, {"cliant", "client"}, {"cna", "can"},
    {"completness", "completeness"}, {"comtain", "contain"}, {"conferance", "conference"},
    {"coudl", "could"}, {"cpoy", "copy"}, {"cxan", "can"}, {"decison", "decision"},
    {"diaplay", "display"}, {"divsion", "division"}, {"doese", "does"}, {"doign", "doing"},
    {"doller", "dollar"}, {"drnik", "drink"}, {"efel", "feel"}, {"ehr", "her"},
    {"enought", "enough"}, {"equippment", "equipment"}, {"esle", "else"},
    {"especally", "especially"}, {"excellant", "excellent"}, {"excercise", "exercise"},
    {"excitment", "excitement"}, {"exhcange", "exchange"}, {"experiance", "experience"},
    {"eyt", "yet"}, {"familair", "familiar"}, {"familar", "familiar"}, {"feild", "field"},
    {"feilds", "fields"}, {"fidn", "find"}, {"firts", "first"}, {"fora", "for a"},
    {"forthe", "for the"}, {"forwrds", "forwards"}, {"freind", "friend"}, {"frmo", "from"},
    {"furneral", "funeral"}, {"fwe", "few"}, {"gaurd", "guard"}, {"gerat", "great"},
    {"geting", "getting"}, {"gievn", "given"}, {"gonig", "going"}, {"goverment", "government"},
    {"grwo", "grow"}, {"guidlines", "guidelines"}, {"hadbeen", "had been"}, {"haev", "have"},
    {"hasbeen", "has been"}, {"hda", "had"}, {"helpfull", "helpful"}, {"hesaid", "he said"},
    {"hewas", "he was"}, {"hge", "he"}, {"hlep", "help"}, {"hsa", "has"}, {"hsi", "his"},
    {"hte", "the"}, {"htey", "they"}, {"htis", "this"}, {"hvae", "have"}, {"hwich", "which"},
    {"i", "I"}, {"idae", "idea"}, {"ihs", "his"}, {"imediate", "immediate"},
    {"importent", "important"}, {"inthe", "in the"}, {"isthe", "is the"}, {"itis", "it is"},
    {"jsut", "just"}, {"judment", "judgment"}, {"knowldge", "knowledge"}, {"knwo", "know"},
    {"lastyear", "last year"}, {"lenght", "length"}, {"levle", "level"}, {"liek", "like"},
    {"likly", "likely"}, {"lisence", "license"}, {"loev", "love"}, {"maintenence", "maintenance"},
    {"makeing", "making"}, {"managment", "management"}, {"merchent", "merchant"},
    {"mesage", "message"}, {"mispell", "misspell"}, {"mkae", "make"}, {"morgage", "mortgage"},
    {"mroe", "more"}, {"mysefl", "myself"}, {"myu", "my"}, {"necesary", "necessary"},
    {"nkow", "know"}, {"nver", "never"}, {"nwo", "now"}, {"obediant", "obedient"},
    {"ocasion", "occasion"}, {"occured", "occurred"}, {"ocur", "occur"}, {"ohter", "other"},
    {"omre", "more"}, {"oneof", "one of"}, {"onepoint", "one point"}, {"onthe", "on the"},
    {"onyl", "only"}, {"orginized", "organized"}, {"orginize", "organize"}, {"otehr", "other"},
    {"otu", "out"}, {"peice", "piece"}, {"permanant", "permanent"}, {"pleasent", "pleasant"},
    {"postition", "position"}, {"pregnent", "pregnant"}, {"puting", "putting"},
    {"pwoer", "power"}, {"quesion", "question"}, {"reccomend", "recommend"},
    {"recieve", "receive"}, {"reccomend", "recommend"}, {"religous", "religious"},
    {"reluctent", "reluctant"}, {"remeber", "remember"}, {"representives", "representatives"},
    {"resorces", "resources"}, {"responce", "response"}, {"restaraunt", "restaurant"},
    {"reveiw", "review"}, {"rumers", "rumors"}, {"rythm", "rhythm"}, {"saidhe", "said he"},
    {"secratary", "secretary"}, {"seh", "she"}, {"sentance", "sentence"}, {"shcool", "school"},
    {"shineing", "shining"}, {"shiped", "shipped"}, {"simalar", "similar"},
    {"similiar", "similar"}, {"sincerly", "sincerely"}, {"smae", "same"}, {"smoe", "some"},
    {"sohw", "show"}, {"somethign", "something"}, {"speach", "speech"}, {"statment", "statement"},
    {"stpo", "stop"}, {"successfull", "successful"}, {"sucess", "success"},
    {"sufficiant", "sufficient"}, {"suprise", "surprise"}, {"swiming", "swimming"},
    {"tahn", "than"}, {"taht", "that"}, {"tath", "that"}, {"tecnical", "technical"},
    {"teh", "the"}, {"tehy", "they"}, {"termoil", "turmoil"}, {"tghe", "the"},
    {"thansk", "thanks"}, {"their are", "there are"}, {"their is", "there is"},
    {"themself", "themselves"}, {"theri", "their"}, {"thesame", "the same"}, {"thge", "the"},
    {"thigsn", "things"}, {"thna", "than"}, {"thne", "then"}, {"thnig", "thing"},
    {"thsi", "this"}, {"thsoe", "those"}, {"thta", "that"}, {"tihs", "this"}, {"timne", "time"},
    {"tje", "the"}, {"tjhe", "the"}, {"tkae", "take"}, {"tomorow", "tomorrow"},
    {"totaly", "totally"}, {"tothe", "to the"}, {"truely", "truly"}, {"tryed", "tried"},
    {"unpleasently", "unpleasantly"}, {"untill", "until"}, {"vulnerible", "vulnerable"},
    {"waht", "what"}, {"warrent", "warrant"}, {"watn", "want"}, {"wehn", "when"},
    {"werre", "were"}, {"whcih", "which"}, {"whta", "what"}, {"wierd", "weird"},
    {"wihch", "which"}, {"wiht", "with"}, {"withe", "with"}, {"woh", "who"},
    {"writting", "writing"}, {"wtih", "with"}, {"wya", "way"}, {"yuo", "you"}, {"yuor", "your"},
  }};
  // Each call returns the same static array, and its views point at string literals, so the
  // reference and the views in it stay valid for the whole run of the program.
  return pairs;
}

// Returns nothing, so a caller cannot tell a full load from one that ended early. Nothing here
// remembers an earlier load either: a second call offers the same pairs to the component again.
void LoadAutoCorrectList(platform::spelling::SpellComponent& component) {
  // The walk must keep the table's order, because a later pair sees the text that earlier ones
  // left. "their are" stands before "theri", so in one pass "theri are" becomes "their are" and
  // stays so, the pair that would match it having already had its turn.
  for (const AutoCorrectPair& pair : autoCorrectPairs()) {
    // The first refusal leaves the function, not just this turn of the loop, and pairs already
    // added are not taken back. If the tenth pair were refused, nine would have been added and the
    // other 233 never offered.
    if (!component.addAutoCorrect(pair.misspelling, pair.correction)) return;
  }
}

}  // namespace recipe_card
