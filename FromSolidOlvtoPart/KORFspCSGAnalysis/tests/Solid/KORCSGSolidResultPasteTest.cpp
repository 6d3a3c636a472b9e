#include "KORBRepBody.h"
#include "KORBRepVertex.h"
#include "KORIAlias.h"
#include "KORIQEFFactory.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMmPartContainer.h"
#include "KORReportServices.h"
#include "Paste/KORPasteTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// A legacy solid whose faces in result form are faces of a cube tilted off every axis and far from the
// origin, each a planar face bounded by its four edges, converted by the faces' own converters.
class KORCSGSolidResultPasteTest : public KORPasteFixture
{
protected:
  static Xyz Corner(int iS1, int iS2, int iS3)
  {
    const Xyz centre{20, -5, 7};
    const std::array<Xyz, 3> axes{Xyz{1. / 3, 2. / 3, 2. / 3}, Xyz{2. / 3, 1. / 3, -2. / 3},
                                  Xyz{-2. / 3, 2. / 3, -1. / 3}};
    const double half = 1.5;
    Xyz p = centre;
    for (size_t i = 0; i < 3; ++i)
      p[i] += half * (iS1 * axes[0][i] + iS2 * axes[1][i] + iS3 * axes[2][i]);
    return p;
  }
  // The first n faces of the cube, each named FACE1, FACE2, ...
  void CubeFaces(int iCount)
  {
    // Per axis and side, the corners in turn around the face.
    const std::array<std::array<int, 2>, 4> around{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (int f = 0; f < iCount; ++f)
    {
      const int axis = f / 2, side = f % 2 ? 1 : -1;
      std::vector<Xyz> quad;
      for (const auto& uv : around)
      {
        std::array<int, 3> s{};
        s[static_cast<size_t>(axis)] = side;
        s[static_cast<size_t>((axis + 1) % 3)] = uv[0];
        s[static_cast<size_t>((axis + 2) % 3)] = uv[1];
        quad.push_back(Corner(s[0], s[1], s[2]));
      }
      _faces.push_back(Polygon(quad));
      _model.Element(_faces.back()).identifier = "FACE" + std::to_string(f + 1);
      _corners.push_back(quad);
    }
  }
  // The plane of a face cut short: the face cannot be pasted.
  void Damage(int iFace)
  {
    const int plane = _model.Element(_faces[static_cast<size_t>(iFace)]).parents.at(0);
    _model.Element(plane).blocks[2].resize(4);
  }
  // A new part and scene for the next case.
  void Restart()
  {
    _part->Release();
    _part = new KORMmPartContainer;
    _faces.clear();
    _corners.clear();
    GetStaticSpaceReport()->Clear();
  }
  int Solid()
  {
    const int solid = _model.Holder(17, 2, _faces);
    _model.Element(solid).identifier = "SOLID";
    return solid;
  }

  bool IsMainTool(const KORListValKORBaseUnknown_var& iAnswer) const
  {
    return iAnswer.Size() == 1 && iAnswer[1] != nullptr && iAnswer[1]->IsEqual(_part->GetMainTool());
  }
  static std::string AliasOf(KORBaseUnknown* iObject)
  {
    const KORIAlias_var alias(iObject);
    return alias ? alias->GetAlias().GetText() : std::string();
  }
  static int LevelOf(const std::string& iIdentifier)
  {
    for (const KORSpaceReport::Line& reported : GetStaticSpaceReport()->GetLines())
      if (reported.name == iIdentifier)
        return reported.level;
    return 0;
  }
  // Each corner of the face is a vertex of the body, and the body has no other.
  static bool HoldsTheFace(const KORBRepBody* iBody, const std::vector<Xyz>& iCorners)
  {
    if (!iBody || iBody->GetVertices().size() != iCorners.size())
      return false;
    for (const Xyz& corner : iCorners)
    {
      bool found = false;
      for (const KORBRepVertex* vertex : iBody->GetVertices())
        found = found || Near(vertex->GetPoint(), corner, 1e-11);
      if (!found)
        return false;
    }
    return true;
  }

  std::vector<int> _faces;
  std::vector<std::vector<Xyz>> _corners;
};

// A legacy solid pasted as result geometry into an empty part: each of its faces a surface datum of the
// part's body holding that face, named after it; the body named after the solid; nothing told as a
// failure. One face, two, and a whole cube.
TEST_F(KORCSGSolidResultPasteTest, EveryFaceOfASolidPastesIntoThePartsBody)
{
  for (int count : {1, 2, 6})
  {
    SCOPED_TRACE(count);
    Restart();
    CubeFaces(count);
    const int solid = Solid();

    EXPECT_TRUE(IsMainTool(Convert(solid, "KORVA_RESULT")));
    KORISpecObject* tool = _part->GetMainTool();
    EXPECT_EQ(0, _part->GetMessageCount()) << (_part->GetMessageCount() ? _part->GetMessageText(0) : "");
    EXPECT_NE(std::string::npos, AliasOf(tool).find("( SOLID )")) << AliasOf(tool);
    EXPECT_EQ(std::string::npos, AliasOf(tool).find("error")) << AliasOf(tool);
    EXPECT_NE(3, LevelOf("SOLID"));
    const std::vector<KORISpecObject*> features = _part->GetToolFeatures(tool);
    ASSERT_EQ(static_cast<size_t>(count), features.size());
    for (size_t i = 0; i < features.size(); ++i)
    {
      EXPECT_EQ(std::string("Datum"), features[i]->GetType().GetText()) << i;
      EXPECT_EQ(static_cast<long>(KORQEFDatumKind::Surface), KORMmPartContainer::GetIntegerArgument(features[i], 1));
      EXPECT_TRUE(HoldsTheFace(BodyOf(KORBaseUnknown_var(features[i])), _corners[i])) << "face " << i + 1;
      EXPECT_NE(std::string::npos, AliasOf(features[i]).find("FACE" + std::to_string(i + 1))) << AliasOf(features[i]);
    }
  }
}

// A face that does not paste fails the solid: the body is named with the error, the face and the solid
// told as not converted, and no boolean is made of what pasted.
TEST_F(KORCSGSolidResultPasteTest, AFaceThatDoesNotPasteFailsTheSolid)
{
  CubeFaces(3);
  Damage(1);
  const int solid = Solid();

  EXPECT_TRUE(IsMainTool(Convert(solid, "KORVA_RESULT")));
  KORISpecObject* tool = _part->GetMainTool();
  EXPECT_NE(std::string::npos, AliasOf(tool).find("SOLID with error during paste")) << AliasOf(tool);
  EXPECT_EQ(3, LevelOf("FACE2"));
  EXPECT_LE(2, _part->GetMessageCount());
  for (KORISpecObject* feature : _part->GetToolFeatures(tool))
    EXPECT_NE(std::string("Assemble"), feature->GetType().GetText());
}

// A ditto of a solid converted into an empty part, as result geometry or as features, places what the
// solid converted into, the part's body, and reports nothing failed; a ditto of a solid that failed (a
// face that does not paste, a pocket the part refuses) places nothing and is not converted.
TEST_F(KORCSGSolidResultPasteTest, ADittoOfASolidPlacesThePartsBodyOnlyWhenTheSolidConverted)
{
  const KOROlvModelBuilder::Transformation moved = KOROlvModelBuilder::Similitude({1, -2, 0.5}, 0.7, 1.0, {10, -4, 7});
  struct Case
  {
    const char* format;
    bool broken;
  };
  for (const Case& c : {Case{"KORVA_RESULT", false}, Case{"KORVA_RESULT", true}, Case{"KORVA_SPEC", false},
                        Case{"KORVA_SPEC", true}})
  {
    SCOPED_TRACE(std::string(c.format) + (c.broken ? ", failed solid" : ", converted solid"));
    Restart();
    int solid = 0;
    if (std::string(c.format) == "KORVA_RESULT")
    {
      CubeFaces(2);
      if (c.broken)
        Damage(1);
      solid = Solid();
    }
    else
    {
      solid = _model.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0, KOROlvModelBuilder::Identity()).solid;
      if (c.broken)
        _part->ScriptNullAnswer("Pocket", 1);
    }
    const int set = _model.Container("", 35);
    const int container = _model.Container("", 0);
    _model.Hold(set, {container});
    _model.Hold(container, {solid});
    const int ditto = _model.Ditto(set, moved);
    _model.Element(ditto).identifier = "DITTO";

    EXPECT_TRUE(IsMainTool(Convert(ditto, c.format)));
    KORMathTransformation placement;
    const bool placed = KORMmPartContainer::GetPlacement(_part->GetMainTool(), placement);
    EXPECT_EQ(!c.broken, placed);
    EXPECT_EQ(c.broken ? 3 : 0, LevelOf("DITTO"));
    EXPECT_EQ(!c.broken, _part->GetMessageCount() == 0);
    if (!placed)
      continue;
    const KORMathTransformation expected(moved.data());
    for (int i = 1; i <= 4; ++i)
    {
      const KORMathPoint p(i, -2.0 * i, 0.5 + i);
      EXPECT_LE((placement * p).DistanceTo(expected * p), 1e-11) << i;
    }
  }
}
