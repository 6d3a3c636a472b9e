#ifndef KORSectionDeformation_h
#define KORSectionDeformation_h

class KORBreakInfo;
class KORFrFNurbsMultiForm;

// Deforms one section (a chain of NURBS pieces joined end to end) by moving the poles next to its
// breaks: tangent poles into the external planes of the records that carry one, runs of straight
// pieces onto one line, then tangency at every break in proportion to the break's G1 ratio.
// Sized on the first section; every later section must have the same piece and pole counts.
class KORSectionDeformation
{
public:
  explicit KORSectionDeformation(long iPieceCount);
  virtual ~KORSectionDeformation();

  KORSectionDeformation(const KORSectionDeformation&) = delete;
  KORSectionDeformation& operator=(const KORSectionDeformation&) = delete;

  void SetClosure(unsigned char iClosed);

  // iBreaks: one record per vertex of the section (piece count + 1), read by position.
  void DeformSection(KORFrFNurbsMultiForm** ioPieces, KORBreakInfo* iBreaks);
  // oOut must have the pole counts of iIn; it may be iIn.
  void DeformSection(KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut, KORBreakInfo* iBreaks);

private:
  void Size(KORFrFNurbsMultiForm** iIn);
  void CheckCounts(KORFrFNurbsMultiForm** iIn) const;
  void DeformToExtConstraints(KORBreakInfo* iBreaks, const int* iPiecePoles);
  void DeformToG1(const int* iPiecePoles);
  void FlatZones(const int* iPiecePoles);
  void FlatZoneDeformation(int iFirst, int iLast);
  void Breaks(const int* iPiecePoles);
  void QuadraticZoneDeformation(int iPole, const double iEndDelta[3], const double iStartDelta[3]);
  void MovePole(int iPole, int iStep, int iPiecePoleCount, const double iDelta[3]);
  double* Pole(int iIndex);
  int LastPoleOfBreak(int iBreak) const;

  long _pieceCount = 0;
  unsigned char _closed = 0;
  int _poleCount = 0;
  double* _poles = nullptr;
  const double** _piecePoles = nullptr;
  int _breakCount = 0;
  int* _lastPoles = nullptr;
  double* _ratios = nullptr;
};

#endif
