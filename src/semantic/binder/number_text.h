#pragma once

#include <string>

namespace kiv::semantic {

// What `String(value)` gives in JavaScript, for a value that is not negative.
std::string number_text(double value);

}  // namespace kiv::semantic
