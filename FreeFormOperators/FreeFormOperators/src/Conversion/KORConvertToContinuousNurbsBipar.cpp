#include "KORConvertToContinuousNurbsBipar.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"

namespace
{
// Inner knot values of a direction whose continuity p - multiplicity falls below the required order.
std::vector<double> ContinuityCuts(const KORKnotVector* iKnots, long iContinuity)
{
  std::vector<double> cuts;
  if (!iKnots)
    return cuts;
  const double* values = nullptr;
  iKnots->GetKnots(values);
  const long count = iKnots->GetNumberOfKnots();
  const long degree = iKnots->GetDegree();
  for (long k = 1; k + 1 < count; ++k)
    if (degree - iKnots->GetKnotMultiplicity(k + 1) < iContinuity)
      cuts.push_back(values[k]);
  return cuts;
}

// Takes over the pieces of an exploded array (null-terminated, the caller's) in parameter order.
std::vector<std::unique_ptr<KORFrFNurbsBipar>> TakePieces(KORFrFNurbsBipar** iPieces, size_t iCount)
{
  std::unique_ptr<KORFrFNurbsBipar*[]> array(iPieces);
  std::vector<std::unique_ptr<KORFrFNurbsBipar>> pieces;
  for (size_t k = 0; k < iCount + 2 && array[k]; ++k)
    pieces.emplace_back(array[k]);
  return pieces;
}

std::vector<std::unique_ptr<KORFrFNurbsBipar>> Split(KORFrFNurbsBipar& ioBipar, const std::vector<double>& iCuts,
                                                     long iDirection)
{
  const long count = static_cast<long>(iCuts.size());
  return TakePieces(ioBipar.Explode(iCuts.data(), count, iDirection), iCuts.size());
}
} // namespace

KORConvertToContinuousNurbsBipar::KORConvertToContinuousNurbsBipar(long iContinuityU, long iContinuityV,
                                                                   KORFrFNurbsBipar* iBipar)
  : _input(iBipar), _continuityU(iContinuityU), _continuityV(iContinuityV)
{
  if (!iBipar)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertToContinuousNurbsBipar", "KORFrFNurbsBipar");
  _degreeU = iBipar->GetDegreeU();
  _degreeV = iBipar->GetDegreeV();
  const std::vector<double> cutsU = ContinuityCuts(iBipar->GetKnotVectorU(), iContinuityU);
  const std::vector<double> cutsV = ContinuityCuts(iBipar->GetKnotVectorV(), iContinuityV);
  _nbCutsU = static_cast<long>(cutsU.size());
  _nbCutsV = static_cast<long>(cutsV.size());
  if (cutsU.empty() && cutsV.empty())
    return;

  // The u pieces; without u cuts the input is the single row, split in v only.
  std::vector<Piece> rows;
  if (!cutsU.empty())
    rows = Split(*iBipar, cutsU, 1);
  std::vector<Piece> grid;
  if (cutsV.empty())
    grid = std::move(rows);
  else if (rows.empty())
    grid = Split(*iBipar, cutsV, 2);
  else
    for (const Piece& row : rows)
      for (Piece& piece : Split(*row, cutsV, 2))
        grid.push_back(std::move(piece));
  // The intermediate u pieces go with `rows` at scope end.
  const size_t expected = static_cast<size_t>(_nbCutsU + 1) * static_cast<size_t>(_nbCutsV + 1);
  if (grid.size() != expected)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORConvertToContinuousNurbsBipar");
  _pieces = std::move(grid);
  _nbRows = _nbCutsU + 1;
  _nbColumns = _nbCutsV + 1;
}

KORConvertToContinuousNurbsBipar::KORConvertToContinuousNurbsBipar(const KORConvertToContinuousNurbsBipar& iOther)
{
  CopyFrom(iOther);
}

KORConvertToContinuousNurbsBipar&
KORConvertToContinuousNurbsBipar::operator=(const KORConvertToContinuousNurbsBipar& iOther)
{
  if (this != &iOther)
    CopyFrom(iOther);
  return *this;
}

KORConvertToContinuousNurbsBipar::~KORConvertToContinuousNurbsBipar() = default;

void KORConvertToContinuousNurbsBipar::CopyFrom(const KORConvertToContinuousNurbsBipar& iOther)
{
  // Pieces first: a failing copy leaves this object as it was.
  std::vector<Piece> pieces;
  pieces.reserve(iOther._pieces.size());
  for (const Piece& piece : iOther._pieces)
    pieces.push_back(std::make_unique<KORFrFNurbsBipar>(*piece));
  _pieces = std::move(pieces);
  _input = iOther._input;
  _continuityU = iOther._continuityU;
  _continuityV = iOther._continuityV;
  _degreeU = iOther._degreeU;
  _degreeV = iOther._degreeV;
  _nbCutsU = iOther._nbCutsU;
  _nbCutsV = iOther._nbCutsV;
  _nbRows = iOther._nbRows;
  _nbColumns = iOther._nbColumns;
}

KORFrFNurbsBipar* KORConvertToContinuousNurbsBipar::GetResultingContinuousNurbsBipar(long iRow, long iColumn) const
{
  if (iRow < 0 || iRow >= _nbRows || iColumn < 0 || iColumn >= _nbColumns)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORConvertToContinuousNurbsBipar");
  if (_pieces.empty())
    return _input;
  return _pieces[static_cast<size_t>(iRow * _nbColumns + iColumn)].get();
}
