#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORI2DWFFactory.h"
#include "KORIMfBRepFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORIMfFsur.h"
#include "KORIMfRedge.h"
#include "KORISketch.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A sketch plane tilted off every world axis, far from the origin; its normal is first x second.
const double KORBRepFeatureOrigin[3] = {12.5, -7, 30};
const double KORBRepFeatureFirst[3] = {1. / 3, 2. / 3, 2. / 3};
const double KORBRepFeatureSecond[3] = {2. / 3, 1. / 3, -2. / 3};
const KORMathVector KORBRepFeatureNormal(-2. / 3, 2. / 3, -1. / 3);

KORMathPoint KORBRepFeatureAt(double iU, double iV, double iW)
{
  return KORMathPoint(KORBRepFeatureOrigin[0], KORBRepFeatureOrigin[1], KORBRepFeatureOrigin[2]) +
         iU * KORMathVector(KORBRepFeatureFirst[0], KORBRepFeatureFirst[1], KORBRepFeatureFirst[2]) +
         iV * KORMathVector(KORBRepFeatureSecond[0], KORBRepFeatureSecond[1], KORBRepFeatureSecond[2]) +
         iW * KORBRepFeatureNormal;
}

// A pad of the rectangle [0, 4] x [0, 2.5] of the sketch, 3 along its normal and 1 against it; its
// lines in the order v = 0, u = 4, v = 2.5, u = 0.
struct KORBRepFeatureScene
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORISpecObject* sketch = nullptr;
  KORISpecObject* lines[4] = {};
  KORISpecObject* pad = nullptr;
  KORIMfBRepFactory_var factory{static_cast<KORBaseUnknown*>(container)};

  KORBRepFeatureScene()
  {
    sketch = container->CreateSketch(KORBRepFeatureOrigin, KORBRepFeatureFirst, KORBRepFeatureSecond);
    KORISketch_var(sketch)->OpenEdition();
    const double corners[5][2] = {{0, 0}, {4, 0}, {4, 2.5}, {0, 2.5}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      lines[i] = KORI2DWFFactory_var(sketch)->CreateLine(corners[i][0], corners[i][1], corners[i + 1][0],
                                                          corners[i + 1][1]);
    pad = container->CreatePad(sketch, 3, 1, nullptr);
  }
  ~KORBRepFeatureScene()
  {
    factory = nullptr;
    for (KORISpecObject* made : {sketch, lines[0], lines[1], lines[2], lines[3], pad})
      made->Release();
    container->Release();
  }
  KORUnicodeString Face(int iCode, int iLine = 0)
  {
    KORUnicodeString sketchLabel, label;
    if (iLine)
      KORBuildSketchEtiquette(lines[iLine - 1], KORUnicodeString(), sketchLabel);
    KORBuildPrismEtiquette(pad, iCode, sketchLabel, label);
    return label;
  }
  KORUnicodeString Edge(const KORUnicodeString& iFirst, const KORUnicodeString& iSecond)
  {
    const KORListValKORUnicodeString none;
    KORUnicodeString r1, r2, label;
    KORBuildRsurEtiquette(iFirst, none, r1);
    KORBuildRsurEtiquette(iSecond, none, r2);
    KORBuildREdgeEtiquette(r1, r2, none, none, label);
    return label;
  }
  KORIMfBRepFeature_var Made(KORIMfBRepFeature* iMade)
  {
    KORIMfBRepFeature_var held(iMade);
    if (iMade)
      iMade->Release();
    return held;
  }
};

double KORBRepFeatureDistance(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }
} // namespace

TEST(KORMmBRepFeatureTest, EdgeOfTwoFacesOfAPadIsTheBoxEdgeBetweenThem)
{
  KORBRepFeatureScene scene;
  struct Case
  {
    int firstCode, firstLine, secondCode, secondLine;
    double u0, v0, w0, u1, v1, w1;
  };
  const Case cases[] = {{1, 0, 5, 1, 0, 0, 3, 4, 0, 3},       // top and the side of v = 0
                        {5, 2, 2, 0, 4, 0, -1, 4, 2.5, -1},   // the side of u = 4 and the bottom
                        {5, 3, 5, 2, 4, 2.5, -1, 4, 2.5, 3}}; // two sides
  for (const Case& c : cases)
  {
    const KORIMfBRepFeature_var edge = scene.Made(scene.factory->CreateEdgeFeature(
      scene.Edge(scene.Face(c.firstCode, c.firstLine), scene.Face(c.secondCode, c.secondLine)), scene.pad, nullptr));
    ASSERT_TRUE(edge);
    EXPECT_TRUE(KORIMfRedge_var(edge.GetPointer()));
    const KORBRepEdge* cell = KORBRepBody::EdgeFrom(edge->GetCell());
    ASSERT_NE(cell, nullptr) << c.firstLine << " " << c.secondLine;
    const KORMathPoint start = cell->GetBRepVertex(1)->GetPoint(), end = cell->GetBRepVertex(-1)->GetPoint();
    const KORMathPoint p0 = KORBRepFeatureAt(c.u0, c.v0, c.w0), p1 = KORBRepFeatureAt(c.u1, c.v1, c.w1);
    EXPECT_LT(std::min(KORBRepFeatureDistance(start, p0) + KORBRepFeatureDistance(end, p1),
                       KORBRepFeatureDistance(start, p1) + KORBRepFeatureDistance(end, p0)),
              1e-9);
  }

  // Top and bottom do not meet; a label of no pad names nothing; an empty label or a support of
  // another document makes no feature.
  EXPECT_EQ(scene.Made(scene.factory->CreateEdgeFeature(scene.Edge(scene.Face(1), scene.Face(2)), scene.pad,
                                                        nullptr))->GetCell(),
            nullptr);
  EXPECT_EQ(scene.Made(scene.factory->CreateEdgeFeature(scene.Edge(KORUnicodeString("Prism(99999;1;)"),
                                                                   scene.Face(2)),
                                                        scene.pad, nullptr))->GetCell(),
            nullptr);
  EXPECT_FALSE(scene.Made(scene.factory->CreateEdgeFeature(KORUnicodeString(), scene.pad, nullptr)));
  KORBRepFeatureScene other;
  EXPECT_FALSE(scene.Made(scene.factory->CreateFaceFeature(scene.Face(1), other.pad, nullptr)));
}

TEST(KORMmBRepFeatureTest, FaceOfAPadLabelIsTheBoxFaceOnItsPlane)
{
  KORBRepFeatureScene scene;
  struct Case
  {
    int code, line;
    double u, v, w;   // a point of the face's plane
    double nu, nv, nw; // its normal in the sketch frame
  };
  const Case cases[] = {{1, 0, 1, 1, 3, 0, 0, 1}, {2, 0, 1, 1, -1, 0, 0, 1}, {5, 1, 1, 0, 0, 0, 1, 0},
                        {5, 2, 4, 1, 0, 1, 0, 0}, {5, 4, 0, 2, 2, 1, 0, 0}};
  for (const Case& c : cases)
  {
    KORUnicodeString restricted;
    KORBuildRsurEtiquette(scene.Face(c.code, c.line), KORListValKORUnicodeString(), restricted);
    const KORIMfBRepFeature_var face = scene.Made(scene.factory->CreateFaceFeature(restricted, scene.pad, nullptr));
    ASSERT_TRUE(face);
    EXPECT_TRUE(KORIMfFsur_var(face.GetPointer()));
    EXPECT_EQ(std::string(face->GetLabel().ConvertToChar()), restricted.ConvertToChar());
    const KORBRepFace* cell = KORBRepBody::FaceFrom(face->GetCell());
    ASSERT_NE(cell, nullptr) << c.code << " " << c.line;
    const KORBRepSurface& plane = cell->GetSurface();
    const KORMathVector normal = KORBRepFeatureAt(c.nu, c.nv, c.nw) - KORBRepFeatureAt(0, 0, 0);
    EXPECT_NEAR(std::fabs(plane.direction * normal), 1, 1e-12);
    EXPECT_NEAR((KORBRepFeatureAt(c.u, c.v, c.w) - plane.origin) * plane.direction, 0, 1e-9);
  }
}
