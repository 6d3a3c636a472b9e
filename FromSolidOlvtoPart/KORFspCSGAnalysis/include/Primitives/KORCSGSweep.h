#ifndef KORCSGSweep_h
#define KORCSGSweep_h

#include "KORCSGPrimitive.h"
#include "KORISketch.h"
#include "KORISpecObject.h"
#include "KORMathPlane.h"
#include "KORUnicodeString.h"

#include <vector>

class KORCSGSolid;

// A legacy primitive that sweeps a profile of planar contours along a centre curve: migrated into a
// rib (material added) or a slot (material removed) on a sketch of the profile, placed across the
// centre curve's start, and the centre curve itself.
class KORCSGSweep : public KORCSGPrimitive
{
  KORDeclareClass

public:
  KORCSGSweep(int iJele, KORCSGSolid* iSolid);
  ~KORCSGSweep() override;

  // A rib for polarity 1, else a slot; 1 on success. A failure is reported, never raised.
  int Migre(int iPolarity) override;
  // 2 (KO, "NotSmartSolid") for a legacy-format solid that is not smart, else 0.
  KORCSGStatusTypeEnum Check(int iMode) override;
  // Reads the reference plane, axis system, profile, centre curve and spine of the legacy sweep.
  void InitInternalValues() override;
  // Caps (itysur 21 or 10): numsur 2 the top, any other the bottom; lateral face numsur =
  // (centre index - 1) x profile curves + contour index. A face the legacy B-rep merged with the
  // following centre segments names them all; a 3D centre curve's segments are named by edge index.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  virtual KORISketch_var CreateSketch();
  virtual KORISpecObject_var CreateCenterCrv();

  // The plane across the centre curve's start: its first direction along the start tangent.
  KORMathPlane GetReferencePlane();
  // A sketch on a frame (9 numbers by rows: origin, first, second direction as columns) holding
  // the contours of legacy curves; null when the contours cannot be made.
  KORISketch_var CreateSketchSpec(double* iFrame, int iIsEquation, int* iCount, int* iCurves, double* iPlaneTra,
                                  int iPlaneTraFlag, double* iCurveTra, int iCurveTraFlag, int iClosed);
  // 1 when the legacy B-rep element holds a face record of the primitive number and relation key.
  int IsNumsurIncluded(int iBrep, int iPrimitive, int iKey);

  int GetNbSweepCenter() const { return _nbSweepCenter; }
  const int* GetSweepCenter() const { return _sweepCenter; }
  int GetCenterPlanar() const { return _centerPlanar; }
  int GetNbSweepContour() const { return _nbSweepContour; }
  const int* GetSweepContour() const { return _sweepContour; }
  int GetNbProfile() const { return _nbProfile; }
  int GetNbCenter() const { return _nbCenter; }
  int GetReferencePlaneElement() const { return _referencePlane; }
  int GetAxisElement() const { return _axis; }
  int GetSpine() const { return _Ispine; }

protected:
  void SetCenter(int iCount, int* iElements, int iPlanar);
  void SetNbCenter(int iCount) { _nbCenter = iCount; }
  // The centre curve out of one plane: its legacy curves converted and joined into one wire, whose
  // edges number the centre segments; null when the join fails.
  KORISpecObject_var CreateCenterWire();
  // The label of the centre segments a lateral face runs along (1-based, in order).
  KORUnicodeString CentreLabel(const std::vector<int>& iMerged);
  void SetProfileCounts(int iContours, int iProfile)
  {
    _nbSweepContour = iContours;
    _nbProfile = iProfile;
  }

private:
  int _nbSweepCenter = 0;
  int* _sweepCenter = nullptr;
  int _centerPlanar = 0;
  int _nbSweepContour = 0;
  int _nbProfile = 0;
  int _nbCenter = 0;
  int _referencePlane = 0;
  int* _sweepContour = nullptr;
  int _axis = 0;
  int _Ispine = 0;
};

// 1 when the legacy sweep is rebuilt as a rib or slot, 0 when it is carried as a datum.
int KORCSGSweepSpec(KORCSGSolid* iSolid, int iJele);
// 1 unless MIGRE_SWEEP3D_RESULT is set (read once per process): 3D sweeps are then rebuilt too.
int KORCSGMigreSweep3DAsSpec();

#endif
