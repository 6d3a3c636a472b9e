#ifndef KORFitSupport_h
#define KORFitSupport_h

class KORKnotVector;
class KORMathPoint;
class KORMathVector;
class KORNurbsCurve;

// The worst error met in scan order (u outer, v inner): its squared length, indices and vector, and
// for a surface the derivatives there.
struct KORFitWorst
{
  double squared = 0.0;
  long i = -1, j = -1;
  double error[3] = {0.0, 0.0, 0.0};
  double su[3] = {0.0, 0.0, 0.0}, sv[3] = {0.0, 0.0, 0.0};
};

// Weight times the mean knot interval of the vector.
double KORFitScale(double iWeight, const KORKnotVector* iKnots);
// Raises the mathematics layer's input error 0x2000c for unusable fitting data.
[[noreturn]] void KORFitRaise(const char* iWho, const char* iFile, int iLine);
// Point errors of a curve at its data (iVectors null), or the gaps between the unit input vectors
// and the unit curve derivatives, zero vectors skipped. Stops after the first squared error above
// iStop unless iStop is NaN.
KORFitWorst KORFitCurveErrors(const KORNurbsCurve& iCurve, long iCount, const double* iParams,
                              const KORMathPoint* iPoints, const KORMathVector* iVectors, double iStop);
// Squared limit of a tolerance; a tolerance <= 0 gives -1, exceeded by the first point.
double KORFitLimit(double iTolerance);

#endif
