#ifndef KORConvertToContinuousNurbsBipar_h
#define KORConvertToContinuousNurbsBipar_h

#include <memory>
#include <vector>

class KORFrFNurbsBipar;

// Cuts a NURBS surface form at every inner knot whose continuity is below the required order in its
// direction: a knot of multiplicity m in degree p joins its neighbours C^(p - m). The pieces form a
// grid, rows along the cuts in u and columns along those in v. Without any cut the single piece is the
// caller's form itself; otherwise every piece belongs to this object. Copies are deep.
class KORConvertToContinuousNurbsBipar
{
public:
  // Raises 0x20003 for a null form.
  KORConvertToContinuousNurbsBipar(long iContinuityU, long iContinuityV, KORFrFNurbsBipar* iBipar);
  KORConvertToContinuousNurbsBipar(const KORConvertToContinuousNurbsBipar& iOther);
  KORConvertToContinuousNurbsBipar& operator=(const KORConvertToContinuousNurbsBipar& iOther);
  virtual ~KORConvertToContinuousNurbsBipar();

  long GetNbOfNurbsBiparAlongU() const { return _nbRows; }
  long GetNbOfNurbsBiparAlongV() const { return _nbColumns; }
  // The piece of row i and column j (from 0), owned by this object; raises 0x20008 outside the grid.
  KORFrFNurbsBipar* GetResultingContinuousNurbsBipar(long iRow, long iColumn) const;

private:
  using Piece = std::unique_ptr<KORFrFNurbsBipar>;

  void CopyFrom(const KORConvertToContinuousNurbsBipar& iOther);

  KORFrFNurbsBipar* _input = nullptr;
  // Row-major; empty when nothing was cut and the input stands for the single piece.
  std::vector<Piece> _pieces;
  long _continuityU = 0;
  long _continuityV = 0;
  long _degreeU = 0;
  long _degreeV = 0;
  long _nbCutsU = 0;
  long _nbCutsV = 0;
  long _nbRows = 1;
  long _nbColumns = 1;
};

#endif
