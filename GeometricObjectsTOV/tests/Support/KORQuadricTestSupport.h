#ifndef KORQuadricTestSupport_h
#define KORQuadricTestSupport_h

#include "KORSurfaceTestSupport.h"
#include "KORTOVStreamImages.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class KORMathTransformation;

// The fixture and the checks that the cylinder, sphere and cone tests share.
class KORQuadricTest : public KORCurveTest
{
protected:
  void TearDown() override;

  // A new root, closed with the test.
  KORRootContainerTOV* Root();
  // Writes the fixture's root and reads it into a new root; the surface of iOriginal's tag there.
  KORSurface* ReadBack(const KORSurface* iOriginal);
  // Writes a root holding one surface (made by iCreate in the root's factory), overwrites doubles of
  // its record (offsets after the 21-byte header) and reads it: the message key of the error raised.
  std::string CorruptedRecordKey(const std::function<void(KORGeoFactory*)>& iCreate, std::size_t iLength,
                                 const std::vector<std::pair<std::size_t, double>>& iFields);

  std::vector<KORRootContainerTOV*> _roots;
};

// The point of a surface at global values.
KORMathPoint KORQuadricPointAt(const KORSurface* iSurface, double iU, double iV);

// First, second and third derivatives against central differences of the order below, at (iU, iV),
// with steps iStepU and iStepV.
void KORQuadricExpectDerivatives(const KORSurface* iSurface, double iU, double iV, double iStepU, double iStepV,
                                 double iTolerance);

// The patch equations give the points and first derivatives of the evaluators; the implicit equation
// vanishes there and its gradient lies along the normal.
void KORQuadricExpectEquations(KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams,
                               double iTolerance);

// The points of iParams lie in the box (current limits) and their normals in the direction box.
void KORQuadricExpectBoxes(const KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams);

// GetParam of the point of each parameter gives the parameter back (diagnostic 1).
void KORQuadricExpectInversion(const KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams,
                               double iTolerance);

// After the surface was moved by iTransformation (the manager's map iMap, null for the identity),
// its point at map(u, v) is the image of iBefore[k], the point it had at iParams[k].
void KORQuadricExpectMoved(const KORSurface* iSurface, const KORMathTransformation& iTransformation,
                           const KORMathTransformation2D* iMap, const std::vector<std::pair<double, double>>& iParams,
                           const std::vector<KORMathPoint>& iBefore, double iTolerance);

// The curve extracted along iIso through iParam runs from iStart to iEnd (its limits' ends).
void KORQuadricExpectExtracted(const KORSurface* iSurface, KORGeoFactory* iFactory, KORIsoParameter iIso,
                               double iU, double iV, const KORMathPoint& iStart, const KORMathPoint& iEnd);

// The grid evaluation (points only) over the current limits gives the points of the evaluator.
void KORQuadricExpectGrid(const KORSurface* iSurface, long iRows, long iColumns);

// The points of iParams.
std::vector<KORMathPoint> KORQuadricPoints(const KORSurface* iSurface,
                                           const std::vector<std::pair<double, double>>& iParams);

#endif
