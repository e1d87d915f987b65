/*
 * Evaluates the formulas that stand in braces inside text. The function substitute finds the
 * braces and hands each formula to a Parser, which computes Values directly while reading, without
 * building a tree. Names are looked up through the chain of scopes, and operators and functions
 * come from two tables. Each result returns to text through toText, so variables are kept as
 * strings and become numbers again on demand.
 */
#include "bake/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace bake {
namespace {

// The whole text must be a number: "12px", " 1" and an empty text give nothing.
std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// A number or a text; either converts to the other on demand.
class Value {
 public:
  Value(double number) : m_value(number) {}
  Value(std::string text) : m_value(std::move(text)) {}

  // A text that is not a number throws here, when it is used as one.
  double number() const {
    const auto* number = std::get_if<double>(&m_value);
    return number ? *number : toNumber(std::get<std::string>(m_value));
  }
  std::string text() const {
    const auto* text = std::get_if<std::string>(&m_value);
    return text ? *text : toText(std::get<double>(m_value));
  }
  // Goes by the text, so a number that rounds to 0 at four decimals, such as 0.00001, counts as
  // false.
  bool holds() const { return !text().empty() && text() != "0"; }

 private:
  std::variant<double, std::string> m_value;
};

using Values = const std::vector<Value>&;

// Evenly spread over [0, 1), and the same for the same arguments.
double scatter(double first, double second) {
  // Rounding lets inputs that differ by tiny arithmetic errors usually give the same result. The
  // cast wraps negative sums, which is well defined for unsigned numbers.
  auto bits = static_cast<uint64_t>(std::llround(first * 1009 + second * 9176911));
  for (uint64_t factor : {0x9e3779b97f4a7c15U, 0xbf58476d1ce4e5b9U, 0x94d049bb133111ebU}) {
    // Adding one keeps zero from staying zero through the multiplications.
    bits = (bits + 1) * factor;
    bits ^= bits >> 29;
  }
  // The top 53 bits fit a double exactly, so the largest result is just below 1.
  return std::ldexp(static_cast<double>(bits >> 11), -53);
}

double noise(double x, double seed) {
  const double cell = std::floor(x);
  const double part = x - cell;
  return std::lerp(scatter(cell, seed), scatter(cell + 1, seed), part * part * (3 - 2 * part));
}

// One of red, green and blue of "#rgb" or "#rrggbb".
int channel(const std::string& colour, size_t index) {
  if (!colour.starts_with('#') || (colour.size() != 4 && colour.size() != 7)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", colour));
  }
  // Sizes 4 and 7 give one and two digits a channel. A single digit counts twice, which is a
  // factor of 17: f is 15 * 17 = 255, the same as ff.
  const size_t digits = colour.size() / 3;
  return std::stoi(colour.substr(1 + index * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
}

// Blends each channel on its own and returns the long form: half of the way from #000 to #fff is
// 127.5, rounded to 128, so #808080. Shares outside 0 to 1 are clamped, since a channel must fit
// two digits.
Value mix(const std::string& from, const std::string& to, const Value& share) {
  const double amount = std::clamp(share.number(), 0.0, 1.0);
  std::string colour = "#";
  for (size_t i = 0; i < 3; ++i) {
    colour +=
        fmt::format("{:02x}", std::lround(std::lerp(channel(from, i), channel(to, i), amount)));
  }
  return colour;
}

Value pick(Values v) {
  const auto choices = std::ssize(v) - 1;
  // The index counts from 0 and wraps both ways; the second remainder handles negatives. With
  // three choices, 3 picks the first, and -1 gives (-1 + 3) % 3 = 2, the third. The table demands
  // two arguments, so there is at least one choice to divide by.
  return v[1 + (std::lround(v[0].number()) % choices + choices) % choices];
}

constexpr double kDegree = std::numbers::pi / 180;

// The number of arguments is a minimum that the parser checks before the call, so apply may index
// that many without looking.
struct Function {
  std::string_view name;
  size_t leastArguments;
  Value (*apply)(Values);
};

// Angles are in degrees. The functions len and char count bytes, not characters; char starts at 0
// and throws when the position is beyond the end of the text.
constexpr Function kFunctions[] = {
    {"abs", 1, [](Values v) -> Value { return std::abs(v[0].number()); }},
    {"floor", 1, [](Values v) -> Value { return std::floor(v[0].number()); }},
    {"round", 1, [](Values v) -> Value { return std::round(v[0].number()); }},
    {"sin", 1, [](Values v) -> Value { return std::sin(v[0].number() * kDegree); }},
    {"cos", 1, [](Values v) -> Value { return std::cos(v[0].number() * kDegree); }},
    {"pow", 2, [](Values v) -> Value { return std::pow(v[0].number(), v[1].number()); }},
    {"min", 2, [](Values v) -> Value { return std::min(v[0].number(), v[1].number()); }},
    {"max", 2, [](Values v) -> Value { return std::max(v[0].number(), v[1].number()); }},
    {"rand", 2, [](Values v) -> Value { return scatter(v[0].number(), v[1].number()); }},
    {"noise", 2, [](Values v) -> Value { return noise(v[0].number(), v[1].number()); }},
    {"pick", 2, pick},
    {"len", 1, [](Values v) -> Value { return static_cast<double>(v[0].text().size()); }},
    {"char", 2,
     [](Values v) -> Value { return v[0].text().substr(std::lround(v[1].number()), 1); }},
    {"mix", 3, [](Values v) { return mix(v[0].text(), v[1].text(), v[2]); }},
    // Highlights lean to warm and shadows to violet, as a painter's do.
    {"light", 2, [](Values v) { return mix(v[0].text(), "#fffdf0", v[1]); }},
    {"dark", 2, [](Values v) { return mix(v[0].text(), "#0e0614", v[1]); }},
};

using Side = const Value&;

// A higher precedence binds tighter. Both sides arrive evaluated, so "and" and "or" cannot skip
// their right side.
struct Operator {
  std::string_view sign;
  int precedence;
  double (*apply)(Side, Side);
};

// The first sign that matches wins, so ">=" and "<=" must stand before ">" and "<". Equality
// compares texts: 0.1 + 0.2 == 0.3 holds because both print as 0.3, but a variable with the text
// 1.0 differs from the number 1. Comparisons yield 1 or 0.
constexpr Operator kOperators[] = {
    {"or", 1, [](Side a, Side b) -> double { return a.holds() || b.holds(); }},
    {"and", 2, [](Side a, Side b) -> double { return a.holds() && b.holds(); }},
    {"==", 3, [](Side a, Side b) -> double { return a.text() == b.text(); }},
    {"!=", 3, [](Side a, Side b) -> double { return a.text() != b.text(); }},
    {">=", 3, [](Side a, Side b) -> double { return a.number() >= b.number(); }},
    {"<=", 3, [](Side a, Side b) -> double { return a.number() <= b.number(); }},
    {">", 3, [](Side a, Side b) -> double { return a.number() > b.number(); }},
    {"<", 3, [](Side a, Side b) -> double { return a.number() < b.number(); }},
    {"+", 4, [](Side a, Side b) { return a.number() + b.number(); }},
    {"-", 4, [](Side a, Side b) { return a.number() - b.number(); }},
    {"*", 5, [](Side a, Side b) { return a.number() * b.number(); }},
    {"/", 5, [](Side a, Side b) { return a.number() / b.number(); }},
    {"%", 5, [](Side a, Side b) { return std::fmod(a.number(), b.number()); }},
};

// Evaluates while it parses, by recursive descent.
class Parser {
 public:
  Parser(std::string_view formula, const Scope& scope) : m_rest(formula), m_scope(scope) {}

  Value whole() {
    Value value = choice();
    // Trailing white space is gone by now, because the failed attempts to accept an operator or
    // "?" skipped it.
    if (!m_rest.empty()) throw std::runtime_error(fmt::format("stray \"{}\"", m_rest));
    return value;
  }

 private:
  // Both branches are evaluated, as reading and computing are one step; an unknown variable throws
  // even in the branch not taken. The branches are choices themselves, so conditions can be
  // chained after the colon.
  Value choice() {
    Value condition = operation(0);
    if (!accept("?")) return condition;
    const Value yes = choice();
    expect(":");
    const Value no = choice();
    return condition.holds() ? yes : no;
  }

  // Reads operators that bind tighter than the given precedence. In 1 + 2 * 3 the right side of +
  // starts at 4 and takes the * of 5, giving 7. In 10 - 4 - 3 the right side stops at the second
  // minus, since 4 is not above 4, so the loop computes 6 - 3.
  Value operation(int above) {
    Value left = operand();
    while (const Operator* next = acceptOperator(above)) {
      left = next->apply(left, operation(next->precedence));
    }
    return left;
  }

  Value operand() {
    // Takes a single operand, so the minus binds tighter than any operator.
    if (accept("-")) return -operand().number();
    if (accept("(")) {
      Value inner = choice();
      expect(")");
      return inner;
    }
    if (accept("'")) {
      // Without a closing quote this takes all the rest, and expect then reports the missing one.
      // Spaces inside the quotes are kept.
      std::string text(take(m_rest.find('\'')));
      expect("'");
      return text;
    }
    const auto end = std::ranges::find_if_not(m_rest, [](unsigned char c) {
      return std::isalnum(c) || c == '_' || c == '.' || c == '#';
    });
    const std::string_view word = take(end - m_rest.begin());
    if (word.starts_with('#')) return std::string(word);
    // Calls are tried first, then numbers, then variables, so a variable whose name reads as a
    // number cannot be reached.
    if (accept("(")) return call(word);
    if (const auto number = parseNumber(word)) return *number;
    if (const std::string* variable = m_scope.find(word)) return *variable;
    throw std::runtime_error(fmt::format("no variable \"{}\"", word));
  }

  Value call(std::string_view name) {
    std::vector<Value> arguments;
    // Reads at least one argument, so empty parentheses fail while reading an operand.
    do {
      arguments.push_back(choice());
    } while (accept(","));
    expect(")");
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions) || arguments.size() < function->leastArguments) {
      throw std::runtime_error(fmt::format("no {}() of {} arguments", name, arguments.size()));
    }
    return function->apply(arguments);
  }

  const Operator* acceptOperator(int above) {
    for (const Operator& candidate : kOperators) {
      if (candidate.precedence > above && accept(candidate.sign)) return &candidate;
    }
    return nullptr;
  }

  bool accept(std::string_view token) {
    // White space is skipped even when the token does not match, which does no harm between
    // tokens. If nothing else is left, the search gives npos and take removes it all.
    take(m_rest.find_first_not_of(" \n"));
    if (!m_rest.starts_with(token)) return false;
    take(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!accept(token)) throw std::runtime_error(fmt::format("missing \"{}\"", token));
  }

  // A length beyond the end, npos included, takes the whole rest, because substr cuts it to size.
  std::string_view take(size_t length) {
    const std::string_view taken = m_rest.substr(0, length);
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  // What has not been read yet. It views the caller's text, so the text must outlive the parser,
  // as must the scope.
  std::string_view m_rest;
  const Scope& m_scope;
};

std::string evaluate(std::string_view formula, const Scope& scope) {
  try {
    return Parser(formula, scope).whole().text();
  } catch (const std::exception& error) {
    // Adds the formula in its braces; the doubled ones in the format string print as single
    // braces.
    throw std::runtime_error(fmt::format("{} in {{{}}}", error.what(), formula));
  }
}

}  // namespace

// The innermost scope wins, so a variable hides one of the same name further out.
const std::string* Scope::find(std::string_view name) const {
  const auto found = variables.find(name);
  if (found != variables.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    const bool escaped = text.starts_with('{');
    // A doubled brace stands for a plain one: "{{x}" becomes "{x}". Position 0 is then the second
    // brace, which is dropped below as a closing one would be. Otherwise the first closing brace
    // ends the formula, even within quotes.
    const size_t end = escaped ? 0 : text.find('}');
    if (end == text.npos) throw std::runtime_error("a brace is not closed");
    result += escaped ? "{" : evaluate(text.substr(0, end), scope);
    // Continues behind the formula, so braces in a result are not evaluated again.
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

double toNumber(std::string_view text) {
  if (const auto number = parseNumber(text)) return *number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

std::string toText(double number) {
  constexpr double kPrecision = 1e4;
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0);
}

}  // namespace bake
