#include "Support/KORBRepTestSupport.h"

#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORError.h"
#include "KORMassProperties2D.h"
#include "KORMassProperties3D.h"
#include "KORMathAxis.h"
#include "KORSkinOperator.h"
#include "KORVertexOperator.h"
#include "KORWireOperator.h"

class KORLine;

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// A frame turned about (1, 2, 2) by 0.7 rad, far from the origin.
KORMathAxis KORMassTiltedFrame()
{
  KORMathVector axis(1., 2., 2.);
  axis.Normalize();
  const double angle = 0.7, c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](const KORMathVector& v) { return c * v + s * (axis ^ v) + ((1. - c) * (axis * v)) * axis; };
  return KORMathAxis(KORMathPoint(120.5, -340.25, 77.), turn(KORMathVector(1., 0., 0.)), turn(KORMathVector(0., 1., 0.)),
                     turn(KORMathVector(0., 0., 1.)));
}

// The tensor diag(iLocal) of the frame's axes, in world coordinates.
void KORMassWorldTensor(const KORMathAxis& iFrame, const double iLocal[3], double oTensor[9])
{
  const KORMathVector axes[3] = {iFrame.GetFirstDirection(), iFrame.GetSecondDirection(), iFrame.GetThirdDirection()};
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      oTensor[3 * i + j] = 0.;
      for (int k = 0; k < 3; ++k)
      {
        const double a[3] = {axes[k].GetX(), axes[k].GetY(), axes[k].GetZ()};
        oTensor[3 * i + j] += iLocal[k] * a[i] * a[j];
      }
    }
  }
}

void KORMassExpectPoint(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), iTolerance);
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), iTolerance);
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), iTolerance);
}

void KORMassExpect3D(const KORBRepBody& iBody, double iVolume, double iArea, const KORMathPoint& iCentre,
                     const double iInertia[9])
{
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(&iBody));
  ASSERT_NE(mass, nullptr);
  EXPECT_NEAR(mass->GetVolume(), iVolume, 1e-11 * iVolume);
  EXPECT_NEAR(mass->GetWetArea(), iArea, 1e-11 * iArea);
  KORMathPoint centre;
  mass->GetCenterOfGravity(centre);
  KORMassExpectPoint(centre, iCentre, 1e-9);
  double inertia[9];
  mass->GetInertiaMatrix(inertia);
  for (int k = 0; k < 9; ++k)
    EXPECT_NEAR(inertia[k], iInertia[k], 1e-9 * std::abs(iInertia[0] + iInertia[4] + iInertia[8])) << "entry " << k;
}

KORMathPoint KORMassAt(const KORMathAxis& iFrame, double iX, double iY, double iZ)
{
  return iFrame.GetOrigin() + iX * iFrame.GetFirstDirection() + iY * iFrame.GetSecondDirection() +
         iZ * iFrame.GetThirdDirection();
}
} // namespace

TEST(KORBRepMassPropertiesTest, ABoxInATiltedFrameHasItsClosedFormsAndItsFacesTheirPlaces)
{
  const KORMathAxis frame = KORMassTiltedFrame();
  const double a = 2., b = 3.5, c = 0.75;
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, frame, a, b, c));
  KORBRepExpectSound(*box);
  ASSERT_EQ(box->GetFaces().size(), 6u);
  const double volume = a * b * c;
  const double local[3] = {volume * (b * b + c * c) / 12., volume * (a * a + c * c) / 12., volume * (a * a + b * b) / 12.};
  double inertia[9];
  KORMassWorldTensor(frame, local, inertia);
  KORMassExpect3D(*box, volume, 2. * (a * b + b * c + c * a), KORMassAt(frame, a / 2., b / 2., c / 2.), inertia);

  // Each face: its area and centre, and its outward normal from the centre of the box.
  const KORMathPoint centre = KORMassAt(frame, a / 2., b / 2., c / 2.);
  const double areas[6] = {a * b, a * b, a * c, b * c, a * c, b * c};
  const KORMathPoint faceCentres[6] = {KORMassAt(frame, a / 2., b / 2., 0.), KORMassAt(frame, a / 2., b / 2., c),
                                       KORMassAt(frame, a / 2., 0., c / 2.), KORMassAt(frame, a, b / 2., c / 2.),
                                       KORMassAt(frame, a / 2., b, c / 2.), KORMassAt(frame, 0., b / 2., c / 2.)};
  for (size_t f = 0; f < 6; ++f)
  {
    KORListPtrKORCell one;
    one.Append(box->GetFaces()[f]);
    std::unique_ptr<KORMassProperties2D> face(KORDynCreateMassProperties2D(one));
    EXPECT_NEAR(face->GetArea(), areas[f], 1e-12) << "face " << f;
    KORMathPoint faceCentre;
    face->GetCenterOfGravity(faceCentre);
    KORMassExpectPoint(faceCentre, faceCentres[f], 1e-10);
    const KORBRepFace* brepFace = box->GetFaces()[f];
    const KORMathVector outward = brepFace->GetOrientation() * brepFace->GetSurface().direction;
    EXPECT_GT(outward * (faceCentre - centre), 0.) << "face " << f;
    EXPECT_NEAR(std::abs(outward * (faceCentre - centre)), (f < 2 ? c : f % 2 ? a : b) / 2., 1e-10) << "face " << f;
  }
  // All six faces together: the wet area about the centre of the box.
  KORListPtrKORCell all;
  for (KORBRepFace* face : box->GetFaces())
    all.Append(face);
  std::unique_ptr<KORMassProperties2D> shell(KORDynCreateMassProperties2D(all));
  EXPECT_NEAR(shell->GetArea(), 2. * (a * b + b * c + c * a), 1e-11);
  KORMathPoint shellCentre;
  shell->GetCenterOfGravity(shellCentre);
  KORMassExpectPoint(shellCentre, centre, 1e-10);
}

TEST(KORBRepMassPropertiesTest, ACylinderInATiltedFrameHasItsClosedForms)
{
  const KORMathAxis frame = KORMassTiltedFrame();
  const double r = 1.25, h = 4.;
  KORBRepFactory factory;
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, frame, r, h));
  KORBRepExpectSound(*cylinder);
  EXPECT_EQ(cylinder->GetFaces().size(), 3u);
  EXPECT_NEAR((cylinder->GetVertices()[0]->GetPoint() - KORMassAt(frame, r, 0., 0.)).Norm(), 0., 1e-12);
  const double volume = std::numbers::pi * r * r * h;
  const double across = volume * (3. * r * r + h * h) / 12.;
  const double local[3] = {across, across, volume * r * r / 2.};
  double inertia[9];
  KORMassWorldTensor(frame, local, inertia);
  KORMassExpect3D(*cylinder, volume, 2. * std::numbers::pi * r * (r + h), KORMassAt(frame, 0., 0., h / 2.), inertia);

  // The lateral face alone: a band whose centroid is on the axis.
  KORListPtrKORCell lateral;
  lateral.Append(cylinder->GetFaces()[2]);
  std::unique_ptr<KORMassProperties2D> band(KORDynCreateMassProperties2D(lateral));
  EXPECT_NEAR(band->GetArea(), 2. * std::numbers::pi * r * h, 1e-11);
  KORMathPoint bandCentre;
  band->GetCenterOfGravity(bandCentre);
  KORMassExpectPoint(bandCentre, KORMassAt(frame, 0., 0., h / 2.), 1e-9);
}

TEST(KORBRepMassPropertiesTest, AFilletedBoxLosesTheCornerOfItsRound)
{
  // The round of radius r on a right-angled edge of length L takes r^2 (1 - pi / 4) L of matter.
  const KORMathAxis frame = KORMassTiltedFrame();
  const double a = 2., b = 3., c = 4., r = 0.5;
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, frame, a, b, c));
  KORCell* edge = box->FindEdgeBetween(box->GetFaces()[1], box->GetFaces()[3]);
  ASSERT_NE(edge, nullptr);
  const double length = std::abs((static_cast<KORBRepEdge*>(edge)->GetBRepVertex(-1)->GetPoint() -
                                  static_cast<KORBRepEdge*>(edge)->GetBRepVertex(1)->GetPoint())
                                   .Norm());
  KORBRepOperations::FilletEdge(box.get(), edge, r, nullptr);
  KORBRepExpectSound(*box);
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(box.get()));
  EXPECT_NEAR(mass->GetVolume(), a * b * c - r * r * (1. - std::numbers::pi / 4.) * length, 1e-11);
  const double area = 2. * (a * b + b * c + c * a) - 2. * r * length - 2. * r * r * (1. - std::numbers::pi / 4.) +
                      std::numbers::pi / 2. * r * length;
  EXPECT_NEAR(mass->GetWetArea(), area, 1e-11);
}

TEST(KORBRepMassPropertiesTest, ASkinIsOneFaceOfItsParallelogramAndBoundsNoVolume)
{
  const KORMathAxis frame = KORMassTiltedFrame();
  const KORMathVector u = 3. * frame.GetFirstDirection();
  const KORMathVector v = 2. * frame.GetFirstDirection() + 1.5 * frame.GetSecondDirection();
  KORBRepFactory factory;
  KORBRepBodyPtr skin(KORBRepMakers::MakeSkin(factory, frame.GetOrigin(), u, v));
  KORBRepExpectSound(*skin);
  ASSERT_EQ(skin->GetFaces().size(), 1u);
  EXPECT_EQ(skin->GetEdges().size(), 4u);
  EXPECT_TRUE(skin->GetVolumes().empty());
  const KORBRepSurface& plane = skin->GetFaces()[0]->GetSurface();
  EXPECT_NEAR((plane.direction - frame.GetThirdDirection()).Norm(), 0., 1e-12);
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(skin.get()));
  EXPECT_EQ(mass->GetVolume(), 0.);
  EXPECT_NEAR(mass->GetWetArea(), 4.5, 1e-12);
  KORMathPoint centre;
  mass->GetCenterOfGravity(centre);
  KORMassExpectPoint(centre, frame.GetOrigin() + 0.5 * (u + v), 1e-10);

  KORBRepBodyPtr vertex(KORBRepMakers::MakeVertex(factory, frame.GetOrigin()));
  EXPECT_EQ(vertex->GetVertices().size(), 1u);
  EXPECT_TRUE(vertex->GetEdges().empty());
}

TEST(KORBRepMassPropertiesTest, BadInputIsRefusedAndMakesNothing)
{
  KORBRepFactory factory;
  const KORMathAxis frame = KORMassTiltedFrame();
  const KORMathPoint o = frame.GetOrigin();
  const KORMathVector x(1., 0., 0.), y(0., 1., 0.), z(0., 0., 1.);
  const unsigned long before = factory.GetLastTag();
  auto refused = [&](auto iMake) {
    bool raised = false;
    try
    {
      KORBRepBodyPtr body(iMake());
    }
    catch (const KORInputError&)
    {
      raised = true;
    }
    return raised;
  };
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeBox(factory, KORMathAxis(o, y, x, z), 1., 1., 1.); }));
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeBox(factory, KORMathAxis(o, x, x + y, z), 1., 1., 1.); }));
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeCylinder(factory, KORMathAxis(o, x, y, -1. * z), 1., 1.); }));
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeCylinder(factory, frame, std::nan(""), 1.); }));
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeSkin(factory, o, x, 2. * x); }));
  EXPECT_TRUE(refused([&] { return KORBRepMakers::MakeVertex(factory, KORMathPoint(std::nan(""), 0., 0.)); }));
  EXPECT_EQ(factory.GetLastTag(), before);
  EXPECT_TRUE(refused([&]() -> KORBRepBody* { delete KORDynCreateMassProperties3D(nullptr); return nullptr; }));
  EXPECT_TRUE(refused([&]() -> KORBRepBody* { delete KORDynCreateMassProperties2D(KORListPtrKORCell()); return nullptr; }));
  // A cylindrical face crossed by a slanted line: no closed form follows it, so no answer.
  KORBRepBodyPtr slanted(new KORBRepBody(factory));
  KORBRepEdge* line = slanted->CreateEdge(slanted->CreateVertex(KORMathPoint(1., 0., 0.)),
                                          slanted->CreateVertex(KORMathPoint(0., 1., 1.)), KORBRepCurve());
  KORBRepSurface cylinder;
  cylinder.kind = KORBRepSurface::Cylinder;
  cylinder.direction = z;
  cylinder.radius = 1.;
  slanted->CreateFace(cylinder, 1)->AddLoop({{line, 1}, {line, -1}});
  slanted->TopologyChanged();
  EXPECT_THROW(delete KORDynCreateMassProperties3D(slanted.get()), KORInputError);
  EXPECT_TRUE(refused([&]() -> KORBRepBody* {
    KORVertexOperator vertex(factory, nullptr);
    vertex.Run();
    return vertex.GetResult();
  }));
  EXPECT_TRUE(refused([&]() -> KORBRepBody* {
    KORWireOperator wire(factory, static_cast<const KORLine*>(nullptr));
    wire.Run();
    return wire.GetResult();
  }));
  EXPECT_TRUE(refused([&]() -> KORBRepBody* {
    KORSkinOperator skin(factory, nullptr);
    skin.Run();
    return skin.GetResult();
  }));
}
