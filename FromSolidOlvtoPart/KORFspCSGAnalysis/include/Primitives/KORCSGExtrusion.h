#ifndef KORCSGExtrusion_h
#define KORCSGExtrusion_h

#include "KORCSGPrimitive.h"
#include "KORIPrism.h"
#include "KORISketch.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORUnicodeString.h"

class KOROlvNuvReport;

// A legacy primitive that is a planar profile swept along a straight direction (box, cylinder,
// prism): migrated into one pad or pocket of the part on the sketch its kind draws, limited by two
// lengths along the direction or by two limiting planes.
class KORCSGExtrusion : public KORCSGPrimitive
{
  KORDeclareClass

public:
  KORCSGExtrusion(int iJele, KORCSGSolid* iSolid);
  ~KORCSGExtrusion() override;

  // A pad for polarity 1, else a pocket; 1 on success. A kind needing two sketches migrates the second
  // with the opposite polarity once the first succeeded.
  int Migre(int iPolarity) override;
  // 1 when the profile has several domains.
  int IsNecessaryToHaveARoot() const override;
  // Caps (itysur 10): face 2 the bottom, any other the top; lateral faces by the sketch element they
  // come from.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  virtual int MigreExtr(int iPolarity, int iSketchNumber);
  // The unit extrusion direction, moved by the node's own transformation.
  virtual KORMathVector GetDirection();
  // Limits of the migrated prism iLimit (from 1, see GetNbLimits) moved up to next (typeRelim 5) or up
  // to last (6) for the given cap faces (legacy face elements); 0 when a face is no cap of this
  // primitive or there is no such prism.
  virtual int UntilModification(const KORRawCollint& iObjectsToSwap, int iTypeRelim, int iLimit = 1);
  // Limits moved up to the swapping objects (up to plane or surface); 0 when a face is no cap of this
  // primitive or the lists do not match.
  virtual int UntilModification(const KORRawCollint& iObjectsToSwap, const KORListValKORISpecObject_var& iSwapping,
                                int iUnused);
  virtual int UntilModif(int iObjectToSwap, const KORISpecObject_var& iSwapping, int iPlaneFlag, int iLimit = 1);
  // The prisms whose limits an until moves: one per sketch the migration made (none before it).
  virtual int GetNbLimits() const;
  // 1: limited by two lengths (GetOffset); 0: by the two limiting planes.
  virtual int IsOffset();
  virtual void GetOffset(double& oEnd, double& oStart) = 0;
  // Limiting plane 1 (end) or 2 (start) as a plane feature whose origin lies on the extrusion axis.
  virtual KORISpecObject_var GetLimitPlane(int iN);
  virtual KORISketch_var CreateSketch(int iSketchNumber) = 0;
  virtual int GetNbDomains() const;
  // The domain (from 1) holding lateral face iNumsur; 0 past the last.
  virtual int GetDomainOfFace(int iNumsur) const;
  virtual void AddDomainCurveCount(int iCount);
  virtual void SetNbDomains(int iCount);
  virtual int SeveralSketchNeeded();

protected:
  // A contour of the profile that could not be drawn (its legacy curve elements): the feature stands
  // without it, and the migration ends partial, telling the user which curves were left out.
  void AddUndrawnContour(const int* iCurves, int iCount);
  // Plane equations (4 doubles, owned) of the limiting planes, filled by a kind limited by planes.
  void SetPlaneCoefficients(double* iStart, double* iEnd);
  double* GetStartPlaneCoefficients() const { return _startPlane; }
  double* GetEndPlaneCoefficients() const { return _endPlane; }

private:
  // The prism feature made by the migration (the last one), or prism iLimit; raises "Impossible" when
  // there is none.
  KORIPrism_var ResultPrism() const;
  KORIPrism_var ResultPrism(int iLimit) const;
  // 1 when the legacy face is a cap of this primitive; oStart 1 for the cap the prism starts on.
  int IsOwnCap(int iFace, int& oStart) const;

  // Ends the migration report of the feature made: OK, or partial with a message per curve of the
  // contours the sketch left out.
  void EndMigration(KOROlvNuvReport& ioReport, const KORISpecObject_var& iFeature);

  int _nbDomains = 1;
  KORRawCollint _domainCurveCounts;
  // The curves of the contours that the last sketch could not draw.
  KORRawCollint _undrawnCurves;
  double* _startPlane = nullptr;
  double* _endPlane = nullptr;
};

#endif
