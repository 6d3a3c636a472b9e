#ifndef KORMatchEndGeometry_h
#define KORMatchEndGeometry_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORCrvParam;
class KORCurve;
class KORMathNurbsMultiForm;

// The geometry of one end of a NURBS form that the curve matchings move: poles counted from that end,
// and the knot spans and weights that tie the third pole to the end curvature.
namespace KORMatchEnd
{
// Pole index (from 1) of the k-th pole from the end (k = 0 is the end pole).
long PoleIndex(const KORMathNurbsMultiForm& iForm, bool iAtStart, long iK);
KORMathPoint Pole(const KORMathNurbsMultiForm& iForm, bool iAtStart, long iK);
void SetPole(KORMathNurbsMultiForm& ioForm, bool iAtStart, long iK, const KORMathPoint& iPoint);
// The second pole from the end minus the end pole.
KORMathVector FirstLeg(const KORMathNurbsMultiForm& iForm, bool iAtStart);
// The distance of the third pole from the end tangent line that gives the curvature iCurvature when
// the second pole is iLeg from the end: k d / (d - 1) (w1^2 / (w0 w2)) (s2 / s1) iLeg^2, with s1 the
// end knot span and s2 the span of the second derivative's pole (s1 when the next knot is multiple).
double CurvatureOffset(const KORMathNurbsMultiForm& iForm, bool iAtStart, double iCurvature, double iLeg);
// The same from values read apart (the form may have changed since).
double CurvatureOffset(long iDegree, const double* iWeights, double iS1, double iS2, double iCurvature, double iLeg);
// End spans s1 and s2 and the weights of the three end poles (1 when not rational).
void EndData(const KORMathNurbsMultiForm& iForm, bool iAtStart, double& oS1, double& oS2, double* oWeights);

// Point, unit tangent (zero when the derivative vanishes), curvature and main normal (the z axis when
// the curvature is at most KOREpsg) of a curve at a parameter; false when any value is not finite.
struct Local
{
  KORMathPoint point;
  KORMathVector derivative;
  KORMathVector tangent;
  double curvature = 0.0;
  KORMathVector normal;
};
bool Read(const KORCurve* iCurve, const KORCrvParam& iParam, Local& oLocal);

bool Finite(const KORMathPoint& iPoint);
bool Finite(const KORMathVector& iVector);
} // namespace KORMatchEnd

#endif
