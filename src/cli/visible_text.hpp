// Text from data (a town name, a line of a records file) as it may reach a
// terminal through the text and CSV answers: control characters become
// visible escapes, so that no data can move the cursor, change colours or
// retitle the window of whoever reads the answer.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

// C0 controls, DEL and the C1 controls (U+0080..U+009F) as \xHH or \u00HH;
// every other byte as it is.
std::string VisibleText(std::string_view text);

}  // namespace hilalix
