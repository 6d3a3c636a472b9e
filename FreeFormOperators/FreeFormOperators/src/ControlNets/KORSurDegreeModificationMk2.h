#ifndef KORSurDegreeModificationMk2_h
#define KORSurDegreeModificationMk2_h

#include "KORSurDegreeModification.h"
#include "KORSurLimits.h"

class KORFrFNurbsBipar;

// The degree modification of one NURBS surface. A tolerance-mode run keeps a copy of the surface's
// shape at its start in the implicit factory, the basis of the deviation; a failed run writes it back.
class KORSurDegreeModificationMk2 : public KORSurDegreeModification
{
public:
  KORSurDegreeModificationMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, long iDegreeU, long iDegreeV);
  ~KORSurDegreeModificationMk2() override;
  KORSurDegreeModificationMk2(const KORSurDegreeModificationMk2&) = delete;
  KORSurDegreeModificationMk2& operator=(const KORSurDegreeModificationMk2&) = delete;

  void Run() override;
  void SetDegreeU(const long& iDegree) override;
  void SetDegreeV(const long& iDegree) override;
  double GetMaxDeviation() override;
  long GetNewDegreeU() override;
  long GetNewDegreeV() override;
  void SetTolerance(double iTolerance) override;
  void SetContinuityAtEnds(long iUStart, long iUEnd, long iVStart, long iVEnd) override;

private:
  void RunDirectMode(KORFrFNurbsBipar& ioForm);
  void RunToleranceMode(KORFrFNurbsBipar& ioForm);
  // Lowers one direction (1 u, 2 v) step by step while the deviation stays below the tolerance and
  // records the last degree that did.
  void LowerOneDirection(KORFrFNurbsBipar& ioForm, long iDirection);
  void LowerBothDirections(KORFrFNurbsBipar& ioForm);
  // Lowers the form's degree in a direction by one, keeping that direction's end continuities.
  void StepDown(KORFrFNurbsBipar& ioForm, long iDirection) const;
  // A new copy of the surface as the reference; the previous copy goes.
  void RenewReference();
  void RemoveReference();

  KORGeoFactory* _factory;
  KORNurbsSurface* _surface;
  KORNurbsSurface* _reference = nullptr;
  long _workingDegreeU;
  long _workingDegreeV;
  long _requestedDegreeU;
  long _requestedDegreeV;
  double _tolerance = -1.0;
  KORSurLimits _limits;
  long _continuityUStart = 0;
  long _continuityUEnd = 0;
  long _continuityVStart = 0;
  long _continuityVEnd = 0;
};

#endif
