// The arithmetic of "${...}" in templates.
#pragma once

#include <functional>
#include <string_view>

// Knows + - * / %, brackets, sin and cos of degrees, min, max and floor. Throws std::invalid_argument.
double EvaluateExpression(std::string_view text, const std::function<double(std::string_view name)>& variable);
