#ifndef KORSectionTestChain_h
#define KORSectionTestChain_h

#include "KORBreakInfo.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <cmath>
#include <memory>
#include <vector>

// Places local coordinates in a tilted frame off the origin, so that no result leans on the axes.
struct KORSectionTestFrame
{
  KORMathPoint origin{3.5, -2.0, 7.25};
  KORMathVector x{0.6, 0.8, 0.0};
  KORMathVector y{-0.48, 0.36, 0.8};
  KORMathVector z{0.64, -0.48, 0.6};

  KORMathPoint operator()(double iX, double iY, double iZ = 0.) const { return origin + iX * x + iY * y + iZ * z; }
};

// A section: Bezier pieces of one form each, given by their poles, with one break record per vertex.
class KORSectionTestChain
{
public:
  explicit KORSectionTestChain(const std::vector<std::vector<KORMathPoint>>& iPieces)
  {
    for (const std::vector<KORMathPoint>& poles : iPieces)
    {
      const KORMathSetOfPoints set(static_cast<long>(poles.size()), poles.data());
      _owned.push_back(std::make_unique<KORFrFNurbsMultiForm>(&set, static_cast<long>(poles.size()), 1L));
      _pieces.push_back(_owned.back().get());
    }
    _records.resize(iPieces.size() + 1);
  }

  KORFrFNurbsMultiForm** Pieces() { return _pieces.data(); }
  KORBreakInfo* Records() { return _records.data(); }
  KORBreakInfo& Record(int iVertex) { return _records[iVertex]; }
  int PieceCount() const { return static_cast<int>(_pieces.size()); }
  // Pole j (from 0) of piece k.
  KORMathPoint Pole(int iPiece, int iPole) const { return _pieces[iPiece]->GetOneControlPoint(iPole + 1, 1); }
  int PoleCount(int iPiece) const { return static_cast<int>(_pieces[iPiece]->GetNumberOfCPsByForm()); }
  void SetRatios(double iRatio)
  {
    for (KORBreakInfo& record : _records)
      record._g1Ratio = iRatio;
  }
  std::vector<KORMathPoint> AllPoles() const
  {
    std::vector<KORMathPoint> poles;
    for (int k = 0; k < PieceCount(); ++k)
      for (int j = 0; j < PoleCount(k); ++j)
        poles.push_back(Pole(k, j));
    return poles;
  }

private:
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _owned;
  std::vector<KORFrFNurbsMultiForm*> _pieces;
  std::vector<KORBreakInfo> _records;
};

// Distance from a point to the line through two others.
inline double KORSectionTestDistanceToLine(const KORMathPoint& iPoint, const KORMathPoint& iA, const KORMathPoint& iB)
{
  const KORMathVector d = iB - iA;
  const KORMathVector w = iPoint - iA;
  const double t = (w * d) / (d * d);
  return (w - t * d).Norm();
}

#endif
