#ifndef KORGviGeomVisuTestSupport_h
#define KORGviGeomVisuTestSupport_h

#include "KOR3DCustomRep.h"
#include "KORDictionary.h"
#include "KORGeoFactory.h"
#include "KORGraphicPrimitive.h"
#include "KORI3DGeoVisu.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRep.h"
#include "KORTOVEntryPoints.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

// The frames the representations are checked in: the world, and the world turned by 40 degrees
// about (1, 2, 3) and moved by (5, -7, 11).
struct KORGviFrame
{
  const char* name;
  KORMathTransformation move;

  KORMathPoint P(double iX, double iY, double iZ) const { return move * KORMathPoint(iX, iY, iZ); }
  KORMathVector V(double iX, double iY, double iZ) const { return move * KORMathVector(iX, iY, iZ); }
};

inline std::vector<KORGviFrame> KORGviFrames()
{
  const KORMathTransformation turn(40. * std::numbers::pi / 180.,
                                   KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(1., 2., 3.)));
  return {{"world", KORMathTransformation()}, {"moved", KORMathTransformation(KORMathVector(5., -7., 11.)) * turn}};
}

// A geometry container of resolution 0.001 for one test.
struct KORGviContainer
{
  KORGviContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~KORGviContainer() { KORCloseTOVContainer(factory); }
  KORGviContainer(const KORGviContainer&) = delete;
  KORGviContainer& operator=(const KORGviContainer&) = delete;
  KORGeoFactory* factory;
};

struct KORGviVisuRelease
{
  void operator()(KORI3DGeoVisu* iVisu) const { iVisu->Release(); }
};
using KORGviVisuPtr = std::unique_ptr<KORI3DGeoVisu, KORGviVisuRelease>;

// The distance to a curve near sample iBest of iCount samples at parameter ratios k / (iCount - 1):
// iDistance (the curve's own evaluator at a ratio) minimised by iSteps trisections of the bracket
// around that sample.
template <class Distance>
double KORGviRefinedDistance(Distance iDistance, size_t iBest, size_t iCount, int iSteps)
{
  const double step = 1. / double(iCount - 1);
  double low = std::max(0., (double(iBest) - 1.) * step), high = std::min(1., (double(iBest) + 1.) * step);
  for (int k = 0; k < iSteps; ++k)
  {
    const double a = low + (high - low) / 3., b = high - (high - low) / 3.;
    if (iDistance(a) < iDistance(b))
      high = b;
    else
      low = a;
  }
  return iDistance(0.5 * (low + high));
}

// The object behind an interface: extensions are registered on implementation types.
inline KORBaseUnknown* KORGviImplementation(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl() : nullptr;
  return implementation ? implementation : iObject;
}

// The 3D visualisation the dictionary gives an object (null when its type has none).
inline KORGviVisuPtr KORGviVisu3D(KORBaseUnknown* iObject)
{
  KORI3DGeoVisu* visu = nullptr;
  KORDictionary::Instance().QueryExtension(KORGviImplementation(iObject), IID_KORI3DGeoVisu,
                                           reinterpret_cast<void**>(&visu));
  return KORGviVisuPtr(visu);
}

// The 3D visualisation an object answers itself (B-rep objects answer by their late type).
inline KORGviVisuPtr KORGviVisu3DOf(KORBaseUnknown* iObject)
{
  KORI3DGeoVisu* visu = nullptr;
  if (iObject)
    iObject->QueryInterface(IID_KORI3DGeoVisu, reinterpret_cast<void**>(&visu));
  return KORGviVisuPtr(visu);
}

// A representation built for the caller, and its one primitive.
struct KORGviBuilt
{
  std::unique_ptr<KORRep> rep;
  const KOR3DCustomRep* custom() const { return dynamic_cast<const KOR3DCustomRep*>(rep.get()); }
  const KORGraphicPrimitive* primitive() const { return custom() ? custom()->GetGP(0) : nullptr; }
};

inline KORGviBuilt KORGviBuild(KORBaseUnknown* iObject)
{
  KORGviVisuPtr visu = KORGviVisu3D(iObject);
  return KORGviBuilt{std::unique_ptr<KORRep>(visu ? visu->BuildRep() : nullptr)};
}

#endif
