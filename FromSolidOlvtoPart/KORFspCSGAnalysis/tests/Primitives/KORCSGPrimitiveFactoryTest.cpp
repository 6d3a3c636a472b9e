#include "KORCSGPrimitive.h"
#include "KORCSGPrimitiveFixture.h"

TEST(KORCSGPrimitiveFactoryTest, SubtypesGiveTheirNodeNoneOrARecordedRefusal)
{
  struct Case
  {
    int subtype;
    const char* node; // null: no node; "": refused
  };
  // Unknown kinds are refused; a pipe without a centre curve is carried as a datum.
  const Case cases[] = {{0, nullptr}, {97, nullptr}, {3, "KORCSGCube"}, {7, "KORCSGCylinderP"}, {9, "KORCSGCone"},
                        {1, ""},      {2, ""},       {5, "KORCSGSphere"}, {8, "KORCSGGenericDatum"}, {13, ""},
                        {6, "KORCSGGenericDatum"}, {11, "KORCSGTorus"}, {105, ""},     {107, ""},         {-4, ""},
                        {20, "KORCSGMacroPrim"}};
  for (const Case& c : cases)
  {
    KORCSGPrimitiveScene scene;
    const int element = scene.builder.Primitive(c.subtype, {{0, 0, 0}, {0, 0, 1}}, {}, {1.0, 0.5});
    KORCSGSolid& solid = scene.Solid({element});
    const auto before = scene.Snapshot();
    if (c.node && !*c.node)
    {
      KORCSGExpectImpossible([&] { KORCSGPrimitive::CreatePrimitive(element, &solid); });
      EXPECT_EQ(c.subtype, solid.GetNonSupportedCode()) << c.subtype;
      EXPECT_EQ(3, solid.GetNonSupportedType()) << c.subtype;
    }
    else
    {
      KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(element, &solid);
      solid.AdoptNode(node);
      EXPECT_EQ(c.node == nullptr, node == nullptr) << c.subtype;
      if (node && c.node)
      {
        EXPECT_TRUE(node->IsAKindOf(c.node)) << c.subtype;
        EXPECT_EQ(element, node->GetAddressOlv());
      }
      EXPECT_EQ(0, solid.GetNonSupportedCode()) << c.subtype;
    }
    EXPECT_EQ(before, scene.Snapshot()) << c.subtype;
  }
}
