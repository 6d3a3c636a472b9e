#include "KORFrFOpeInputError.h"
#include "KORMsgCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The catalog named after the framework holds each row's key with the same message as the row: the
// catalog's substitution and the table's coded slots give the same text for the same parameters.
TEST(KORFrFOpeInputCatalog, EveryRowKeyRendersAsItsRow)
{
  KORFrFOpeInputError probe(0x20001);
  unsigned int count = 0;
  const KORErrDsc* rows = nullptr;
  probe.GetErrorTable(&count, &rows);
  ASSERT_EQ(count, 25u);
  KORMsgCatalog catalog;
  ASSERT_EQ(catalog.LoadMsgCatalog("FreeFormOperators"), S_OK);
  for (unsigned int i = 0; i < count; ++i)
  {
    const KORErrDsc& row = rows[i];
    SCOPED_TRACE(row.key);
    ASSERT_TRUE(catalog.HasKey(row.key));
    KORFrFOpeInputError error(row.id);
    // A row's slots are of one kind: give three of each, so every slot is filled.
    error.SetParameters(3, "first", "second", "third");
    error.SetParameters(3, 11, 12, 13);
    error.SetParameters(3, 1.5, 2.5, 3.5);
    int kind = 0;
    for (int slot = 0; slot < row.diagnosticSlotCount && !kind; ++slot)
      kind = (row.diagnosticCodes[slot] & 0x80) ? 0 : row.diagnosticCodes[slot] & 0xf0;
    std::vector<std::string> parameters = {"first", "second", "third"};
    if (kind == 0x10)
      parameters = {"11", "12", "13"};
    if (kind == 0x20)
      parameters = {"1.5", "2.5", "3.5"};
    EXPECT_EQ(catalog.BuildMessage(row.key, parameters), error.GetNLSMessage());
  }
}
