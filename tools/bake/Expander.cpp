/*
 * Rewrites a tree of elements into one without control elements, by walking it recursively and
 * appending results to an output list. Formulas in an element's attributes and text are evaluated
 * first; its name then decides whether it sets a variable, steers the walk, calls a template or is
 * copied. Scopes form a chain through pointers to the enclosing scope, which live on the stack for
 * as long as the walk is inside them. Templates and globals stay in the expander between calls of
 * expand, so definitions must come before their use.
 */
#include "bake/Expander.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/Files.h"

namespace bake {
namespace {

constexpr size_t kDeepestNesting = 64;

// The element without its children, its formulas replaced by their values.
Element evaluateHead(const Element& element, const Scope& scope) {
  Element head{.name = element.name, .text = substitute(element.text, scope), .line = element.line};
  for (const auto& [name, value] : element.attributes) {
    head.attributes.emplace_back(name, substitute(value, scope));
  }
  return head;
}

// The values that a loop's variables take, one row a turn.
std::vector<std::vector<std::string>> loopRows(const Element& loop, size_t variables) {
  std::vector<std::vector<std::string>> rows;
  if (const std::string* list = loop.find("in")) {
    // With one variable and no semicolon, white space parts the rows: "red blue" gives two.
    // Otherwise semicolons do, so "dark red; blue" also gives two. For several variables, bars or
    // else spaces part the values within a row: "a b; c d" gives a, b and then c, d.
    const bool words = variables == 1 && list->find(';') == list->npos;
    for (const std::string& row : split(*list, words ? " \n" : ";")) {
      rows.push_back(variables == 1 ? std::vector{row}
                                    : split(row, row.find('|') == row.npos ? " \n" : "|"));
    }
    return rows;
  }
  const double step = loop.number("step", 1);
  if (step <= 0) throw std::runtime_error("the step must be positive");
  // The end is included: from 1 to 2 by 0.5 gives 1, 1.5 and 2. A start beyond the end gives no
  // rows.
  for (double value = loop.number("from", 1); value <= loop.number("to"); value += step) {
    rows.push_back({toText(value)});
  }
  return rows;
}

}  // namespace

// The root's attributes are copied without evaluating their formulas, and its text is left out.
Element Expander::expand(const Element& document) {
  Element result{.name = document.name, .attributes = document.attributes, .line = document.line};
  expandChildren(document, m_globals, result.children);
  return result;
}

void Expander::expandChildren(const Element& parent, Scope& scope, Elements& out) {
  for (const Element& child : parent.children) {
    try {
      expandElement(child, scope, out);
    } catch (const std::exception& error) {
      // Each level adds its own element in front, so the message reads as a path from the
      // outermost element to the one that failed.
      throw std::runtime_error(fmt::format("<{}>:{} {}", child.name, child.line, error.what()));
    }
  }
}

void Expander::expandElement(const Element& element, Scope& scope, Elements& out) {
  if (element.name == "template") {
    // Stored unevaluated, because the formulas need the values of each call. A later template of
    // the same name replaces this one.
    m_templates[element.get("name")] = element;
    return;
  }
  Element head = evaluateHead(element, scope);
  if (head.name == "set") {
    // Sets the variable in the scope that was passed in, so siblings that follow see it. An <if>
    // shares the scope around it, while a loop turn or a plain element has its own, where the
    // variable ends with it.
    scope.variables[head.get("name")] = head.get("value");
  } else if (head.name == "if") {
    if (!head.get("test").empty() && head.get("test") != "0") expandChildren(element, scope, out);
  } else if (head.name == "for") {
    expandLoop(element, head, scope, out);
  } else if (head.name == "sequence") {
    expandSequence(element, static_cast<int>(head.number("count")), scope, out);
  } else if (head.name == "content" && !m_contents.empty()) {
    // These children were already expanded in the scope of the call. Outside a template the
    // element falls through and is copied like an unknown one.
    out.insert(out.end(), m_contents.back().begin(), m_contents.back().end());
  } else {
    // Children can use the size of the nearest element around them as w and h. The element's own
    // formulas were evaluated before, so there w and h still mean the outer size.
    Scope inner{&scope};
    for (const char* side : {"w", "h"}) {
      if (const std::string* length = head.find(side)) inner.variables[side] = *length;
    }
    // Must come before the call: a <content/> among these children still has to mean that of the
    // template around them, not of the one about to be entered.
    expandChildren(element, inner, head.children);
    const auto definition = m_templates.find(head.name);
    if (definition == m_templates.end()) return out.push_back(std::move(head));
    expandCall(definition->second, std::move(head), scope, out);
  }
}

void Expander::expandLoop(const Element& loop, const Element& head, const Scope& scope,
                          Elements& out) {
  const std::vector<std::string> names = split(head.get("var"));
  int index = 0;
  for (const auto& row : loopRows(head, names.size())) {
    if (row.size() != names.size()) {
      throw std::runtime_error(fmt::format("row {} needs {} values", index + 1, names.size()));
    }
    // The counter starts at 0 and is set before the loop's own variables, so one named "index"
    // takes precedence.
    Scope turn{&scope, {{"index", toText(index++)}}};
    for (size_t i = 0; i < names.size(); ++i) turn.variables[names[i]] = row[i];
    expandChildren(loop, turn, out);
  }
}

void Expander::expandSequence(const Element& sequence, int count, const Scope& scope,
                              Elements& out) {
  for (int i = 0; i < count; ++i) {
    // A count of 4 gives n from 1 to 4 and t as 0, 0.25, 0.5 and 0.75. As t never reaches 1, a
    // repeating animation does not show its first picture twice.
    Scope turn{&scope, {{"n", toText(i + 1)}, {"t", toText(static_cast<double>(i) / count)}}};
    expandChildren(sequence, turn, out);
  }
}

void Expander::expandCall(const Element& definition, Element call, const Scope& scope,
                          Elements& out) {
  if (m_contents.size() > kDeepestNesting) throw std::runtime_error("a template calls itself");
  // The caller's scope lies behind the arguments, so a template also sees variables that were not
  // passed to it.
  Scope inner{&scope, {call.attributes.begin(), call.attributes.end()}};
  if (!call.text.empty()) inner.variables["text"] = call.text;
  for (const auto& [name, fallback] : definition.attributes) {
    if (name != "name" && !inner.variables.contains(name)) {
      // Defaults are evaluated in the order of their definition and in the new scope, so one can
      // build on the arguments and on the defaults before it.
      inner.variables.emplace(name, substitute(fallback, inner));
    }
  }
  // Calls with the same arguments share an id, so that a picture does not depend on its neighbours.
  std::string arguments = call.name;
  for (const auto& [name, value] : inner.variables)
    arguments.append(name).append(1, '=').append(value);
  // The letter in front keeps the id a valid XML name when the hash starts with a digit. The hash
  // covers the arguments and defaults, not the call's children or variables from outer scopes.
  inner.variables["uid"] = "u" + fingerprint(arguments);

  m_contents.push_back(std::move(call.children));
  expandChildren(definition, inner, out);
  m_contents.pop_back();
}

}  // namespace bake
