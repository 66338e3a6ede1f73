// The statements that steer control. Each is entered at its keyword.
#pragma once

#include "parser/parser.h"

namespace kiv {

Parsed parse_if_statement(Parser& p);
Parsed parse_switch_statement(Parser& p);
Parsed parse_while_statement(Parser& p);
Parsed parse_do_while_statement(Parser& p);
Parsed parse_for_statement(Parser& p);
Parsed parse_break_statement(Parser& p);
Parsed parse_continue_statement(Parser& p);
Parsed parse_return_statement(Parser& p);
Parsed parse_throw_statement(Parser& p);
Parsed parse_try_statement(Parser& p);
Parsed parse_with_statement(Parser& p);
Parsed parse_debugger_statement(Parser& p);

}  // namespace kiv
