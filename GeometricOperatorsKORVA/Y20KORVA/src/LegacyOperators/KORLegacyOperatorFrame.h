#ifndef KORLegacyOperatorFrame_h
#define KORLegacyOperatorFrame_h

#include "KORCrvParam.h"
#include "KORSurParam.h"
#include "LegacyOperators/KORLegacyRunScope.h"

class KORBaseUnknown;
class KORCartesianPoint;
class KORCurve;
class KORGeoFactory;
class KORPointOnCurve;
class KORPointOnSurface;
class KORSurface;

// What the operators computed by the legacy model share: the legacy identity of their inputs, the
// model's state kept across a run, the binding of result elements and the conversion of result
// positions into points on the inputs.

// An input as the legacy kernel knows it: its element (0: none) and model; a temporary element made
// for the call; whether positions may not be turned into parameters on it.
struct KORLegacyIdentity
{
  int element = 0;
  int model = 0;
  int temporary = 0;
  int noParameters = 0;
};

KORLegacyIdentity KORLegacyCurveIdentity(const KORBaseUnknown* iCurve, const KORBaseUnknown* iBasis, int iRequest);
KORLegacyIdentity KORLegacySurfaceIdentity(const KORBaseUnknown* iSurface, const KORBaseUnknown* iBasis,
                                           int iRequest);
KORLegacyIdentity KORLegacyPointIdentity(const KORBaseUnknown* iPoint);
// By the kind of the input (a point, a curve or a surface, each only when accepted), the input as its
// own basis, request 1.
KORLegacyIdentity KORLegacyIdentityOf(const KORBaseUnknown* iInput, bool iPoint, bool iCurve, bool iSurface);

// Raises a non-zero legacy status as the operators' geometric error.
void KORLegacyCheck(int iStatus);

// One line on the process's error stream: an operation the legacy binding does not offer, or a run that
// found no solution where one was expected.
void KORLegacyNotImplemented(const char* iText);

// A result element bound to the interface named, as a reference the caller releases (null when the
// element is 0 or does not answer it).
KORCartesianPoint* KORLegacyBindPoint(int iElement);
// Releases a bound point and forgets it.
void KORLegacyReleasePoint(KORCartesianPoint*& ioPoint);

// The parameter of a position on a legacy curve element: the curve's start limit with the arc and the
// local parameter that the legacy inversion gives (conics included: their parameters are radians, as
// the curve's own). False when the inversion fails and iTested is false; raised when iTested.
bool KORLegacyCurveParam(const double* iPosition, int iElement, const KORCurve& iCurve, bool iTested,
                         KORCrvParam& oParam);
bool KORLegacySurfaceParam(const double* iPosition, int iElement, const KORSurface& iSurface, bool iTested,
                           KORSurParam& oParam);

// A result position made a point on a curve (a surface) of the factory; null when the input is no
// legacy element or forbids parameters. A temporary element is erased.
KORPointOnCurve* KORLegacyPointOnCurve(KORGeoFactory* iFactory, const KORCartesianPoint* iPosition, KORCurve* iCurve);
KORPointOnSurface* KORLegacyPointOnSurface(KORGeoFactory* iFactory, const KORCartesianPoint* iPosition,
                                           KORSurface* iSurface);

// Runs the steps of a run; when anything raises, iReset resets the iteration and the error goes on.
template <class Steps, class Reset>
int KORLegacyRun(Steps&& iSteps, Reset&& iReset)
{
  try
  {
    iSteps();
  }
  catch (...)
  {
    iReset();
    throw;
  }
  return 0;
}

#endif
