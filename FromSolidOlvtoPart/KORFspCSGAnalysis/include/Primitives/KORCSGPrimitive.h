#ifndef KORCSGPrimitive_h
#define KORCSGPrimitive_h

#include "KORCSGExpression.h"
#include "KORClassMacros.h"
#include "KORISketch.h"
#include "KORISpecObject.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORUnicodeString.h"

class KORCSGSolid;
class KORCurve;
class KORGeoFactory;
class KORProjectionCrvSur;
class KORSurface;

// Base of the leaves of the tree: a legacy primitive element (box, prism, cylinder, plane, datum...).
// It reads its own positioning and its positioning relative to its parent once, answers the tree
// walks for itself, reads the primitive's legacy data, and gives the kinds the sketch services that
// rebuild a profile.
class KORCSGPrimitive : public KORCSGExpression
{
  KORDeclareClass

public:
  KORCSGPrimitive(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGPrimitive() override;

  // The node of a legacy primitive element; null for the kinds that give none (isolated solid 0, 97);
  // an unsupported kind is recorded on the solid (kind 3) and raises "Impossible".
  static KORCSGExpression* CreatePrimitive(int iAddress, KORCSGSolid* iSolid);

  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  // Status 0 with an empty text: a primitive is always convertible.
  KORCSGStatusTypeEnum Check(int iMode) override;
  KORCSGExpression* FindByAddress(int iAddress) override;
  int Contains(KORCSGExpression* iNode) override { return iNode == this ? 1 : 0; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB) override;
  // Its own address when active, else empty.
  KORRawCollint GetListFC() override;

  virtual void InitInternalValues() {}
  virtual KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) = 0;
  virtual int GetNbContourCurves() const { return _contourCurveCount; }
  // Datum i (from 1) of the legacy primitive; a refused read raises "Impossible".
  virtual void GetOlvPoint(int iRank, double oPoint[3]);
  virtual KORMathDirection GetOlvDirection(int iRank);
  virtual double GetOlvValue(int iRank);
  virtual void GetReferencePoint(double oPoint[3]) const;

  // Sketch services of the kinds.
  KORISketch_var CreateNewSketch(KORMathPlane& ioPlane);
  int CreateContour(KORISketch_var iSketch, int& ioCount, int* iCurves, double* iTra, int iTras, double* oEnds,
                    int iClosed);
  KORProjectionCrvSur* ProjectCurve(KORSurface* iPlane, KORGeoFactory* iFactory, KORCurve* iCurve, double* iTra,
                                    int iTras);
  KORMathPlane PlaneFromAxis(double* iData, int iIsEquation, double* iTra, int iNTra);
  KORMathPlane PlaneFromPoints(const double* iP1, const double* iP2, const double* iP3, double* iTra, int iTrap);
  KORMathPlane PlaneFromPointAndVectors(const double* iP, const double* iU, const double* iV, double* iTra,
                                        int iTrap);
  KORISpecObject_var CreateSketchLine(KORISketch_var iSketch, const double* iP1, const double* iP2, double* iTra,
                                      int iTrap);
  int AddSketchElement(const KORISpecObject_var& iElement);
  // Element i (from 1); null past the list.
  KORISpecObject_var GetSketchElement(int iRank) const;
  int GetNbSketchElements() const { return _sketchElements.Size(); }

  int GetITra() const { return _iTra; }
  const double* GetTraValues() const { return _ownTra; }
  int GetITrap() const { return iTrap; }
  const double* GetTraSurCrv() const { return TraSurCrv; }

protected:
  void SetNbContourCurves(int iCount) { _contourCurveCount = iCount; }
  void SetReferencePoint(const double iPoint[3]);

private:
  // soclpt of the primitive: iCount values of datum iRank of a kind.
  void ReadDatum(int iKind, int iRank, double* oValues, int iCount);

  KORListValKORISpecObject_var _sketchElements;
  int _iTra = 0;
  double* _ownTra = nullptr;
  int iTrap = 0;
  double* TraSurCrv = nullptr;
  int _contourCurveCount = 0;
  double _referencePoint[3] = {0.0, 0.0, 0.0};
};

#endif
