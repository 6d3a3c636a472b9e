#ifndef KORSectionDeformation_h
#define KORSectionDeformation_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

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

  // A change of closure sizes the deformation again on the next section.
  void SetClosure(unsigned char iClosed);

  // iBreaks: one record per vertex of the section (piece count + 1), read by position; the G1 ratio
  // of record k + 1 (taken within [0, 1]) is the share of tangency enforced at break k.
  void DeformSection(KORFrFNurbsMultiForm** ioPieces, KORBreakInfo* iBreaks);
  // oOut must have the pole counts of iIn; it may be iIn. Nothing is written when a check fails.
  void DeformSection(KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut, KORBreakInfo* iBreaks);

private:
  void Check(KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut, const KORBreakInfo* iBreaks) const;
  void Size(KORFrFNurbsMultiForm** iIn);
  void ReadPoles(KORFrFNurbsMultiForm** iIn);
  void WritePoles(KORFrFNurbsMultiForm** oOut) const;
  void DeformToExtConstraints(const KORBreakInfo* iBreaks);
  int HasRoomForTangent(int iRecord) const;
  void DeformToG1();
  void FlatZones();
  void FlatZoneDeformation(int iFirst, int iLast);
  void Breaks();
  void RecordQuadraticDelta(int iPiece, int iAtStart, const KORMathVector& iDelta);
  void QuadraticZoneDeformation(int iPole, const KORMathVector& iEndDelta, const KORMathVector& iStartDelta);
  void MovePole(int iPole, int iStep, int iPiecePoleCount, const KORMathVector& iDelta);
  int Wrap(int iIndex) const;
  int IsStraight(int iPiece) const { return _piecePoleCounts[iPiece] == 2; }
  int HasBreakAtBothEnds(int iPiece) const;
  double PieceLength(int iPiece) const;

  long _pieceCount = 0;
  unsigned char _closed = 0;
  int _poleCount = 0;
  std::vector<KORMathPoint> _poles;
  std::vector<int> _piecePoleCounts;
  int _breakCount = 0;
  std::vector<int> _lastPoles;
  std::vector<double> _ratios;
  // Per piece: first pole index, and the deltas the breaks at its ends ask of a quadratic's middle pole.
  std::vector<int> _firstPoles;
  std::vector<KORMathVector> _startDeltas;
  std::vector<KORMathVector> _endDeltas;
  std::vector<unsigned char> _deltasKnown;
  bool _sized = false;
};

#endif
