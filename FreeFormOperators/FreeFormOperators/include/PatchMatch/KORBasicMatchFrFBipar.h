#ifndef KORBasicMatchFrFBipar_h
#define KORBasicMatchFrFBipar_h

class KORFrFCombMF;
class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathNurbsBipar;
class KORMathPoint;

// Moves the control points of a surface form so that one of its borders (the matched side: 0 v-start,
// 1 u-start, 2 v-end, 3 u-end) takes the position and, with connection continuity 1 or 2, the cross
// tangent and cross curvature of a comb, the tangents scaled by the tension. The diffusion spreads the
// displacement of the last matched row linearly over the free rows, keeping (opposite side
// continuity + 1) rows at the opposite border. Rows are numbered from 1 (1 the border row), poles
// along the border from 1.
//
// The patch and the comb are the caller's and must outlive the match; the patch is snapshotted at
// construction and every Run starts from the snapshot. Run raises KORFrFOpeInputError 0x20008 when
// the comb has fewer poles along the border than the patch, or when the patch has too few rows across
// it for the continuity; a side outside 0 .. 3 or a continuity outside 0 .. 2 raises 0x20008 when set.
class KORBasicMatchFrFBipar
{
public:
  KORBasicMatchFrFBipar(KORGeoFactory* iFactory, KORFrFNurbsBipar* iPatch, KORFrFCombMF* iComb);
  KORBasicMatchFrFBipar(const KORBasicMatchFrFBipar& iOther);
  KORBasicMatchFrFBipar& operator=(const KORBasicMatchFrFBipar& iOther);
  virtual ~KORBasicMatchFrFBipar();

  virtual void Run();
  virtual void SetMatchedSide(long iSide);
  virtual long GetMatchedSide() const { return _matchedSide; }
  virtual void SetConnectionContinuity(long iContinuity);
  virtual long GetConnectionContinuity() const { return _connectionContinuity; }
  virtual void SetOppositeSideContinuity(long iContinuity) { _oppositeSideContinuity = iContinuity; }
  virtual long GetOppositeSideContinuity() const { return _oppositeSideContinuity; }
  virtual void SetDiffusion(long iDiffusion) { _diffusion = iDiffusion; }
  virtual long GetDiffusion() const { return _diffusion; }
  virtual void SetTension(double iTension) { _tension = iTension; }
  virtual double GetTension() const { return _tension; }

protected:
  void InitData();
  void CleanData();
  // Pole i along the border of row r (both from 1) through the table of rows of the matched side.
  void GetControlPoint(long i, long r, KORMathPoint*& oPoint) const;
  void SetControlPoint(long i, long r, KORMathPoint* iPoint);
  void GetWeight(long i, long r, double& oWeight) const;
  void SetWeight(long i, long r, double iWeight);

private:
  void SelectSideData();
  void CopyFrom(const KORBasicMatchFrFBipar& iOther);
  void MapRow(long i, long r, long& oU, long& oV) const;

  KORGeoFactory* _factory = nullptr;
  KORMathNurbsBipar* _savedPatch = nullptr;
  KORFrFNurbsBipar* _patch = nullptr;
  KORFrFCombMF* _comb = nullptr;
  KORFrFNurbsMultiForm* _combForms = nullptr;
  long _combDegree = 0;
  long _patchTransversalDegree = 0;
  long _patchDegreeV = 0;
  long _patchDegreeU = 0;
  double _combSpan = 0.0;
  double _combSpan2 = 0.0;
  double _patchSpan = 0.0;
  double _patchSpan2 = 0.0;
  double _spansV[2] = {0.0, 0.0};
  double _spansU[2] = {0.0, 0.0};
  long _combIsRational = 0;
  long _patchIsRational = 0;
  long _matchedSide = 0;
  long _connectionContinuity = 0;
  long _oppositeSideContinuity = 0;
  long _diffusion = 0;
  double _tension = 1.0;
  long _nbPolesU = 0;
  long _nbPolesV = 0;
  long _nbAlong = 0;
  long _nbAcross = 0;
};

#endif
