#ifndef KORSectionDeformationLaws_h
#define KORSectionDeformationLaws_h

#include "KORMathPoint.h"

#include <vector>

class KORBreakInfo;
class KORFrFNurbsMultiForm;

// The key sections of a sweep, checked and read once: their poles numbered across the pieces, the
// degenerate pieces, and the order in which they stand along increasing law parameters.
class KORSectionKeySections
{
public:
  // Raises the free-form input error on a null argument, on a piece of fewer than two poles, on
  // sections of other piece or pole counts than the first, and on parameters that are not finite
  // or do not run one way.
  KORSectionKeySections(int iSectionCount, const double* iParams, int iPieceCount,
                        KORFrFNurbsMultiForm*** iSections, unsigned char iClosed);

  unsigned char Closed() const { return _closed; }
  int PieceCount() const { return static_cast<int>(_piecePoles.size()); }
  int PoleCount() const { return _poleCount; }
  int PiecePoles(int iPiece) const { return _piecePoles[iPiece]; }
  int FirstPole(int iPiece) const { return _firstPoles[iPiece]; }
  int LastPole(int iPiece) const { return _firstPoles[iPiece] + _piecePoles[iPiece] - 1; }
  int BreakCount() const { return _closed ? PieceCount() : PieceCount() - 1; }
  // Law points: at least two, parameters increasing; row r of the sections stands at point r.
  const std::vector<double>& LawParameters() const { return _lawParameters; }
  int RowCount() const { return static_cast<int>(_rows.size()); }
  const KORMathPoint& Pole(int iRow, int iPole) const { return _rows[iRow].poles[iPole]; }
  int IsDegenerate(int iRow, int iPiece) const { return _rows[iRow].degenerate[iPiece]; }

private:
  struct Row
  {
    std::vector<KORMathPoint> poles;
    std::vector<unsigned char> degenerate;
  };

  void ReadCounts(KORFrFNurbsMultiForm** iFirst, int iPieceCount);
  Row ReadRow(KORFrFNurbsMultiForm** iSection) const;
  void ReadParameters(int iSectionCount, const double* iParams);

  unsigned char _closed = 0;
  int _poleCount = 0;
  std::vector<int> _piecePoles;
  std::vector<int> _firstPoles;
  std::vector<double> _lawParameters;
  std::vector<Row> _rows;
};

// Per break, the values of its law at the law points: 1 where the key section is tangent-continuous
// there, 0 at a corner.
std::vector<std::vector<double>> KORSectionLawValues(const KORSectionKeySections& iKeys, const KORBreakInfo* iBreaks);

#endif
