#ifndef DSFitSystem_h
#define DSFitSystem_h

#include "DSBandLdl.h"

#include <memory>
#include <vector>

class DS_pfunc;

// The least-squares projection of a source on a shape's basis: per element the quadrature points, weights,
// basis values and source values, the banded normal equations and their factor, and each element's share of
// the error. A refinement that splits one element of a B-spline curve between fits keeps it: the next fit makes
// again only the elements whose basis reads the new knot (and those whose weights changed), assembles the rows
// they reach, solves from those rows on until the rows repeat, and measures again the elements whose poles moved.
// Every sum keeps its operands and order, so the answer is that of a fresh fit bit for bit.
class DSFitSystem
{
public:
  struct Errors
  {
    double sum = 0.0, defSum = 0.0, max = 0.0, defMax = 0.0;
    int worst = -1, defWorst = -1;
  };

  DSFitSystem();
  ~DSFitSystem();
  DSFitSystem(const DSFitSystem&) = delete;
  DSFitSystem& operator=(const DSFitSystem&) = delete;

  // See DS_pfunc::DS_fit_pfunc: -1 when the source cannot be evaluated (dofs kept).
  int Fit(DS_pfunc& ioTarget, DS_pfunc* iSource, DS_pfunc* iHost, const double* iBoxMin, const double* iBoxMax,
          Errors& oErrors);
  // The target (a B-spline curve fitted last by this system) has just split element iElem in two.
  void NoteSplit(int iElem) { _split = iElem; }

private:
  struct Element;
  struct Rows
  {
    int first = 0, last = -1, shift = 0;
    bool all = true;
  };

  void Forget();
  bool CanReuse(const DS_pfunc& iTarget, const DS_pfunc* iSource, const DS_pfunc* iHost, const double* iBoxMin,
                const double* iBoxMax) const;
  int UpdateElements(DS_pfunc& ioTarget, DS_pfunc* iSource, DS_pfunc* iHost, const double* iBoxMin,
                     const double* iBoxMax, bool iReuse, Rows& oRows);
  int MakeElement(DS_pfunc& ioTarget, int e, DS_pfunc* iSource, DS_pfunc* iHost, const double* iBoxMin,
                  const double* iBoxMax, Element& ioElem);
  bool RowsOfChange(int iLo, int iHi, int iShift, Rows& oRows) const;
  void Assemble(const Rows& iRows);
  bool Solve(const Rows& iRows, int& oFirst, int& oLast);
  void MeasureErrors(DS_pfunc& ioTarget, int iFirst, int iLast, Errors& oErrors);

  DSBandLdl _ldl;
  std::vector<std::unique_ptr<Element>> _elems;
  std::vector<double> _stiffness; // upper band rows
  std::vector<double> _load;      // row by row: the shape's columns, then the default shape's
  std::vector<double> _values;    // one element's target values
  std::vector<double> _packedX;   // the solution when the band declined
  std::vector<double> _dscratch;
  std::vector<int> _iscratch;
  const DS_pfunc* _target = nullptr;
  const DS_pfunc* _source = nullptr;
  const DS_pfunc* _host = nullptr;
  int _n = 0;
  int _band = 0;
  int _columns = 0;
  int _imageDim = 0;
  int _elemDofs = 0;
  int _split = -1;
};

#endif
