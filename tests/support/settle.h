#pragma once
// Lets the window system's show, resize and activation events arrive.
namespace testing_support {
void settle();
}
