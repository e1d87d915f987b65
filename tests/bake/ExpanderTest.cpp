/*
 * Checks the formulas and the expansion of templates, loops and conditions against expected text.
 * The formula cases call substitute() with a fixed scope. The others go through valuesOf(), which
 * wraps a body in a root element and joins the results into one string, so that a comparison
 * covers their number and order too.
 */
#include "bake/Expander.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The attribute "v" of each element that the body expands to.
std::string valuesOf(const std::string& body) {
  std::string values;
  for (const Element& row : Expander().expand(Element::parse("<t>" + body + "</t>")).children) {
    values += row.get("v") + ' ';
  }
  return values;
}

TEST(Formula, Evaluates) {
  const Scope scope{nullptr, {{"order", "3"}, {"word", "axe"}}};
  // With order at 3, -(3 + 1) / 8 is -0.5 and 7 % 3 is 1, and the comma between the two formulas
  // stays. Halfway to #ff0080, 127.5 rounds up to 128, which is 80 in hex.
  const std::pair<const char*, const char*> cases[] = {
      {"{1 + 2 * order - 4 - 1}", "2"},
      {"{-(order + 1) / 8},{7 % order}", "-0.5,1"},
      {"{pow(10, 9) * 2}", "2000000000"},
      {"{order > 2 and word == 'axe' ? word : 'no'}", "axe"},
      {"{0 or order <= 2}", "0"},
      {"{pick(order, 'a', 'b')}", "b"},
      {"{mix(#000, '#ff0080', 0.5)}", "#800040"},
      {"{{plain}", "{plain}"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(substitute(text, scope), value) << text;
  for (const char* faulty : {"{nobody}", "{word + 1}", "{pow(1)}", "{(1}", "{1 2}", "{1", "{}"}) {
    EXPECT_ANY_THROW(substitute(faulty, scope)) << faulty;
  }
}

TEST(Expander, RepeatsAndChooses) {
  // In the list loop a semicolon parts the rounds, and a bar lets b hold the space in "y z". There
  // index starts at 0, while n in a sequence starts at 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<for var="i" from="2" to="6" step="2"><r v="{i*i}"/></for>)", "4 16 36 "},
      {R"(<for var="a b" in="1 x; 2 | y z"><r v="{index}{a}{b}"/></for>)", "01x 12y z "},
      {R"(<for var="i" to="3"><if test="{i != 2}"><r v="{i}"/></if></for>)", "1 3 "},
      {R"(<sequence count="2"><r v="{n}:{t}"/></sequence>)", "1:0 2:0.5 "},
  };
  for (const auto& [body, values] : cases) EXPECT_EQ(valuesOf(body), values) << body;
}

TEST(Expander, TemplatesTakeDefaultsArgumentsAndContent) {
  // The default of b follows the argument: a is 5, so b is 6. Content handed down through both
  // templates still sees the caller's a, "mine", and not the 5 of inner.
  EXPECT_EQ(valuesOf(R"(
      <template name="inner" a="1" b="{a+1}"><r v="{a}{b}"/><content/></template>
      <template name="outer"><inner a="5"><content/></inner></template>
      <set name="a" value="mine"/>
      <inner/>
      <outer><r v="{a}"/></outer>)"),
            "12 56 mine ");
}

TEST(Expander, AnErrorNamesItsLine) {
  EXPECT_THAT([] { valuesOf("\n\n<r v='{lost}'/>"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("<r>:3 no variable \"lost\"")));
  // A template that uses itself must end in an exception, not in endless recursion.
  EXPECT_ANY_THROW(valuesOf(R"(<template name="loop"><loop/></template><loop/>)"));
}

}  // namespace
}  // namespace bake
