#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KOROffsetSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORMathGridOfPoints.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"
#include "Support/KORSurfacesOfEveryKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

// The surface intersections reject boxes and patches by interval images: a patch whose box image under
// the other surface's implicit equation misses 0 is dropped, the tangency and loop systems drop
// parameter boxes whose images of the equations and their partials miss 0. An image that does not
// enclose loses intersections. Each image here must hold every value sampled in its box.
namespace
{
// Sampled values are rounded a few ulps apart from the exact ones the image encloses.
void ExpectHolds(const KORMathInterval& iImage, double iValue, const std::string& iWhat)
{
  const double slack = 1e-12 * (1.0 + std::fabs(iValue));
  EXPECT_TRUE(iImage.GetLow() - slack <= iValue && iValue <= iImage.GetHigh() + slack)
    << iWhat << ": " << iValue << " outside [" << iImage.GetLow() << ", " << iImage.GetHigh() << "]";
}

struct ParameterBox
{
  KORMathInterval u;
  KORMathInterval v;
};

// Boxes of every size, from the whole limits down to a thousandth of them.
std::vector<ParameterBox> RandomBoxes(const KORSurLimits& iLimits, std::mt19937& ioRandom, int iCount)
{
  double umin, vmin, umax, vmax;
  iLimits.GetExtremities(umin, vmin, umax, vmax);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<ParameterBox> boxes{{KORMathInterval(umin, umax), KORMathInterval(vmin, vmax)}};
  for (int k = 1; k < iCount; ++k)
  {
    const double size = std::pow(10.0, -3.0 * unit(ioRandom));
    const double du = size * (umax - umin), dv = size * (vmax - vmin);
    const double u0 = umin + unit(ioRandom) * (umax - umin - du), v0 = vmin + unit(ioRandom) * (vmax - vmin - dv);
    boxes.push_back({KORMathInterval(u0, u0 + du), KORMathInterval(v0, v0 + dv)});
  }
  return boxes;
}

// The value and the five partials of a function of two variables over a box hold its samples there.
void ExpectJetEnclosed(const KORMathFunctionXY& iF, const ParameterBox& iBox, const std::string& iWhat)
{
  KORMathInterval images[6];
  iF.Eval(iBox.u, iBox.v, 0x70, images, images + 1, images + 2, images + 3, images + 4, images + 5);
  const char* names[6] = {"f", "fu", "fv", "fuu", "fuv", "fvv"};
  constexpr int n = 5;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double u = iBox.u.GetLow() + iBox.u.Width() * i / (n - 1);
      const double v = iBox.v.GetLow() + iBox.v.Width() * j / (n - 1);
      double values[6];
      iF.Eval(u, v, 0x7, values, values + 1, values + 2, values + 3, values + 4, values + 5);
      for (int k = 0; k < 6; ++k)
        ExpectHolds(images[k], values[k], iWhat + " " + names[k] + " at " + std::to_string(u) + ", " + std::to_string(v));
    }
}

// Every kind, with rational patches (fractions sharing one denominator) and offsets of a free-form
// surface.
std::vector<std::pair<const char*, KORSurface*>> SurfacesToReject(KOROperatorTestContainer& ioContainer)
{
  KORGeoFactory* factory = ioContainer.Factory();
  auto kinds = KORSurfacesOfEveryKind(ioContainer);
  KORNurbsSurface* wavy = KORWavySurface(factory, 4);
  const KORKnotVector knots(3, 0, 4, 0.0, 1.0);
  KORMathGridOfPoints poles(7, 7);
  std::vector<double> weights;
  for (long i = 0; i < 7; ++i)
    for (long j = 0; j < 7; ++j)
    {
      poles.SetPoint(KORMathPoint(double(i), double(j), 0.3 * double((i * j) % 3)), i, j);
      weights.push_back(1.0 + 0.25 * double((i + 2 * j) % 4));
    }
  kinds.emplace_back("rational NURBS",
                     factory->CreateNurbsSurface(knots, knots, 1, poles, weights.data(), KORParameterizationAsGiven));
  kinds.emplace_back("offset", factory->CreateOffsetSurface(0.3, wavy));
  KORSurLimits wavyLimits;
  wavy->GetLimits(wavyLimits);
  kinds.emplace_back("procedural offset", factory->CreateProcOffsetSurface(-0.2, wavy, wavyLimits));
  return kinds;
}

struct SurfaceEquations
{
  explicit SurfaceEquations(KORSurface* iSurface) : surface(iSurface)
  {
    surface->Lock();
    surface->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  }
  ~SurfaceEquations() { surface->Unlock(); }
  SurfaceEquations(const SurfaceEquations&) = delete;
  SurfaceEquations& operator=(const SurfaceEquations&) = delete;

  KORSurface* surface;
  const KORMathFunctionXY* xyz[3] = {};
};
} // namespace

// The coordinate functions of every kind of surface, and an implicit equation composed with them (the
// plane/surface function, the loop-start system), over boxes of every size.
TEST(KORIntersectionImages, SurfaceEquationsAndCompositionsEncloseTheirSamples)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.Plane(KORMathPoint(0.5, -1., 2.), KORMathVector(0.36, 0.48, 0.8));
  KORSurface* sphere = container.Sphere(KORMathPoint(1., 0., -1.), 3.);
  KORSurface* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 1., 0.), 0.3), 4.,
                                           0., 2. * M_PI, 1.5, 0., 2. * M_PI);
  std::mt19937 random(15);
  for (const auto& [name, surface] : SurfacesToReject(container))
  {
    SCOPED_TRACE(name);
    const SurfaceEquations equations(surface);
    const std::vector<ParameterBox> boxes = RandomBoxes(KORBoundedLimits(surface), random, 12);
    for (const ParameterBox& box : boxes)
      for (int c = 0; c < 3; ++c)
        ExpectJetEnclosed(*equations.xyz[c], box, std::string("coordinate ") + "xyz"[c]);
    for (KORSurface* implicit : {plane, sphere, torus})
    {
      const std::unique_ptr<KORMathFunctionXY> composed(
        implicit->GetImplicitEquation()->CreateCompositionXY(equations.xyz[0], equations.xyz[1], equations.xyz[2]));
      for (const ParameterBox& box : boxes)
        ExpectJetEnclosed(*composed, box, "composed");
    }
  }
}

// Rejection of patches: each patch's box holds the patch's points, and the implicit equation of every
// kind that has one gives an image holding 0 over a box about any of its points, and the values
// sampled over boxes of space of every size.
TEST(KORIntersectionImages, PatchBoxesAndImplicitImagesHoldTheSurface)
{
  KOROperatorTestContainer container;
  std::mt19937 random(16);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const auto& [name, surface] : SurfacesToReject(container))
  {
    SCOPED_TRACE(name);
    double umin, vmin, umax, vmax;
    KORBoundedLimits(surface).GetExtremities(umin, vmin, umax, vmax);
    const KORMathFunctionRN* implicit = surface->GetImplicitEquation();
    constexpr int n = 13;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
      {
        const double u = umin + (umax - umin) * i / (n - 1), v = vmin + (vmax - vmin) * j / (n - 1);
        KORSurParam param;
        surface->CreateParam(u, v, param);
        KORMathPoint point;
        surface->EvalPoint(param, point);
        KORMathBox patchBox;
        surface->GetInternalMaxBoundingBox(param.GetPatchNumberU(), param.GetPatchNumberV(), patchBox);
        EXPECT_TRUE(patchBox.IsContaining(point)) << u << ", " << v;
        if (!implicit)
          continue;
        const double half = std::pow(10.0, -4.0 * unit(random));
        double centre[3], low[3], high[3];
        point.GetCoord(centre);
        for (int c = 0; c < 3; ++c)
        {
          low[c] = centre[c] - half * unit(random);
          high[c] = centre[c] + half * unit(random);
        }
        const KORMathIntervalND box(3, low, high);
        const KORMathInterval image = implicit->Eval(box);
        ExpectHolds(image, 0.0, "surface point");
        for (int k = 0; k < 27; ++k)
        {
          const double x[3] = {k % 3 == 0 ? low[0] : k % 3 == 1 ? high[0] : 0.5 * (low[0] + high[0]),
                               (k / 3) % 3 == 0 ? low[1] : (k / 3) % 3 == 1 ? high[1] : 0.5 * (low[1] + high[1]),
                               k / 9 == 0 ? low[2] : k / 9 == 1 ? high[2] : 0.5 * (low[2] + high[2])};
          ExpectHolds(image, implicit->Eval(x), "implicit sample");
        }
      }
  }
}
