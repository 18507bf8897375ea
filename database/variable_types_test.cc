/*
 * Checks the types file from its name to the order lookup. The first two tests run tables of names
 * and lines through the parsing functions, with a marker value in the rows that must be refused;
 * the last one writes a small file into a scripted session, adds recodings and asks the lookup for
 * each variable.
 */
#include "database/variable_types.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

TEST(VariableTypes, TheFileIsNamedAfterTheDescriptor) {
  const struct {
    const char* descriptor;
    const char* types;  // nullptr: no room for one
  } cases[] = {{"SAMPLE.DSC    ", "SAMPLE.TYP"}, {"TABTESTING.DSC", "TABTESTING.TYP"},
               {"A:EA.DSC", "A:EA.TYP"},         {"NODOT", "NODOT.TYP"},
               {"ABCDEFGHIJKLMN", nullptr},      {"A.B.DSC", "A.B.TYP"},
               {"A:NOEXT", "A:NOEXT.TYP"},       {"", nullptr}};
  for (const auto& c : cases) {
    const auto name = typesFileName(c.descriptor);
    if (!c.types)
      EXPECT_FALSE(name) << c.descriptor;
    else
      EXPECT_EQ(name.value_or("(none)"), c.types) << c.descriptor;
  }
}

// The refused rows cover a number out of range at either end, an unknown or absent word, a number
// that is not one, text after the type, and a digit in the column between the fields.
TEST(VariableTypes, TypeLines) {
  const struct {
    const char* line;
    int variable;  // 0: not a type line
    VariableType type;
  } cases[] = {
      {"   1 NOMINAL", 1, VariableType::Nominal},
      {"  12 ordinal", 12, VariableType::Ordinal},
      {"2000 Continuous  ", 2000, VariableType::Continuous},
      {" 7   ORDINAL", 7, VariableType::Ordinal},  // the word anywhere in its field
      {"   0 NOMINAL", 0, {}},
      {"2001 NOMINAL", 0, {}},
      {"   1 INTERVAL", 0, {}},
      {"   1", 0, {}},
      {"  x1 NOMINAL", 0, {}},
      {"   1 NOMINAL    extra", 0, {}},
      {"   11NOMINAL", 0, {}},
      {"", 0, {}},
  };
  for (const auto& c : cases) {
    const auto t = parseTypeLine(c.line);
    // 0 can serve as the marker because no accepted line has a number below 1.
    if (c.variable == 0) {
      EXPECT_FALSE(t) << c.line;
      continue;
    }
    // ASSERT leaves the test here, so the lines below never dereference an empty result.
    ASSERT_TRUE(t) << c.line;
    EXPECT_EQ(t->variable, c.variable) << c.line;
    EXPECT_EQ(t->type, c.type) << c.line;
  }
  // Each type must survive being written and parsed again.
  for (VariableType type : {VariableType::Nominal, VariableType::Ordinal, VariableType::Continuous}) {
    const auto back = parseTypeLine(typeLineText(345, type));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->variable, 345);
    EXPECT_EQ(back->type, type);
  }
}

TEST(VariableTypes, TheOrderOfCodesComesFromTheRecodingsThenTheFile) {
  testing::ScriptedSession s("");
  // The name is padded to its full width, so the lookup also has to cope with trailing blanks.
  s.session.dataset.descriptorName = fit("EA.DSC", 14);
  s.folder.write("EA.TYP", "   1 NOMINAL\r\n   2 ORDINAL\r\n   3 CONTINUOUS\r\nnot a line\r\n   4 NOMINAL\r\n");
  // Variable 4 is NOMINAL in the file and 9 is not in it, so both must get their order from the
  // recoding.
  for (int variable : {4, 9}) s.session.recodes.add(variable, Recording{RecodeKind::Dichotomy, "dichotomized", {}});
  s.session.recodes.add(9, Recording{RecodeKind::Inversion, "inverted", {}});
  s.session.recodes.add(2, Recording{RecodeKind::ValueRecode, "recoded", {}});
  const OrderLookup order = codeOrderLookup(s.session);
  EXPECT_EQ(order(1), CodeOrder::Nominal);
  EXPECT_EQ(order(2), CodeOrder::Ordered);
  EXPECT_EQ(order(3), CodeOrder::Ordered);
  EXPECT_EQ(order(4), CodeOrder::Ordered);  // dichotomized: its classes are ordered
  EXPECT_EQ(order(9), CodeOrder::Ordered);  // then inverted: still ordered
  EXPECT_EQ(order(5), CodeOrder::Unknown);
  // A database made by hand, without the file: nothing is known.
  testing::ScriptedSession bare("");
  bare.session.dataset.descriptorName = fit("OTHER.DSC", 14);
  EXPECT_EQ(codeOrderLookup(bare.session)(1), CodeOrder::Unknown);
}

}  // namespace
}  // namespace korvel
