#include "KORClassNameMacros.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class KORNameTestShape
{
public:
  virtual ~KORNameTestShape() = default;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;
};

class KORNameTestCircle : public KORNameTestShape
{
public:
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
};

// Answers a name of its own, not its class's.
class KORNameTestArc : public KORNameTestCircle
{
public:
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
};

KORImplementRootIsA(KORNameTestShape)
KORImplementIsA(KORNameTestCircle, KORNameTestShape)
KORImplementNamedIsA(KORNameTestArc, "KORNameTestBow", KORNameTestCircle)

TEST(KORClassNameMacrosTest, IsAGivesTheNameAndIsAKindOfAnswersForItAndEveryBase)
{
  const KORNameTestShape shape;
  const KORNameTestCircle circle;
  const KORNameTestArc arc;
  struct Case
  {
    const KORNameTestShape* object;
    const char* name;
    std::vector<const char*> kinds;
    std::vector<const char*> notKinds;
  };
  const Case cases[] = {
    {&shape, "KORNameTestShape", {"KORNameTestShape"}, {"KORNameTestCircle", "KORNameTestBow", "KORNameTestArc"}},
    {&circle, "KORNameTestCircle", {"KORNameTestCircle", "KORNameTestShape"}, {"KORNameTestBow", "KORNameTest"}},
    {&arc, "KORNameTestBow", {"KORNameTestBow", "KORNameTestCircle", "KORNameTestShape"}, {"KORNameTestArc", ""}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.object->IsA(), c.name);
    for (const char* kind : c.kinds)
      EXPECT_EQ(c.object->IsAKindOf(kind), 1) << kind;
    for (const char* kind : c.notKinds)
      EXPECT_EQ(c.object->IsAKindOf(kind), 0) << kind;
    EXPECT_EQ(c.object->IsAKindOf(nullptr), 0) << "a null query names no class";
  }
}
} // namespace
