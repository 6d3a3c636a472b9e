#include "DSEndConditionRows.h"

#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <cmath>

namespace
{
struct EndRowBuffers
{
  int bsize;
  double* basis;
  int dsize;
  double* dscratch;
  int isize;
  int* iscratch;
};

// Writes terms sign * (partial of the basis at a sample) . P into rows, or, as a dry run, only checks that
// every sample can be evaluated, so that a refused call writes nothing.
class EndRowWriter
{
public:
  EndRowWriter(DS_pfunc* iShape, DS_energy_eqns* iEqns, const EndRowBuffers& iBuffers, bool iCoefs, bool iWrite)
      : m_shape(iShape), m_eqns(iEqns), m_buffers(iBuffers), m_coefs(iCoefs), m_write(iWrite)
  {
  }

  // The sample i: pt with its u and v replaced by us[i] and vs[i] where given; false when not finite.
  bool Sample(const double* iPt, const double* iUs, const double* iVs, int i, double* oPt) const
  {
    const int dim = m_shape->domain_dim();
    for (int c = 0; c < dim; ++c)
    {
      const double* given = c == 0 ? iUs : iVs;
      if (!given && !iPt)
        return false;
      oPt[c] = given ? given[i] : iPt[c];
      if (!std::isfinite(oPt[c]))
        return false;
    }
    return true;
  }

  bool Add(int iRow, const double* iPt, int iSide, int iPartial, double iSign)
  {
    const int elem = m_shape->find_elem(iPt, iSide);
    if (elem < 0)
      return false;
    if (m_shape->eval_elem_basis(elem, 1, 2, 1, iPt, m_buffers.bsize, m_buffers.basis, m_buffers.dsize,
                                 m_buffers.dscratch, m_buffers.isize, m_buffers.iscratch) != 0)
      return false;
    int count = 0;
    const int* dofs = m_shape->elem_dofs(elem, &count);
    const int stride = m_shape->elem_dof_count();
    if (!dofs || count < 0 || count > stride)
      return false;
    for (int j = 0; j < count; ++j)
      if (dofs[j] < 0 || dofs[j] >= m_shape->dof_count())
        return false;
    if (!m_write)
      return true;
    const double* values = m_buffers.basis + iPartial * stride;
    const int imageDim = m_shape->image_dim();
    const double* def = m_shape->dof_def();
    const bool withDefault = m_shape->default_state() == 1;
    for (int j = 0; j < count; ++j)
    {
      const double coef = iSign * values[j];
      if (m_coefs)
        m_eqns->add_cstrn_coef(iRow, dofs[j], coef);
      if (withDefault)
        for (int k = 0; k < imageDim; ++k)
          m_eqns->add_cstrn_rhs(iRow, k, -coef * def[dofs[j] * imageDim + k]);
    }
    return true;
  }

private:
  DS_pfunc* m_shape;
  DS_energy_eqns* m_eqns;
  EndRowBuffers m_buffers;
  bool m_coefs;
  bool m_write;
};

// Whether rowCount rows from *row on fit the system and the caller's buffers fit the shape.
bool EndRowsFit(DS_pfunc* iShape, const DS_energy_eqns* iEqns, const int* iRow, int iRowCount,
                const EndRowBuffers& iBuffers)
{
  if (!iShape || !iEqns || !iRow || iRowCount < 0)
    return false;
  const int dim = iShape->domain_dim();
  if (dim < 1 || dim > 2 || *iRow < 0 || *iRow > iEqns->cstrn_count - iRowCount)
    return false;
  if (iShape->dof_count() > iEqns->dof_count || iShape->image_dim() > iEqns->image_dim)
    return false;
  if (!iBuffers.basis || iBuffers.bsize < (dim + 1) * iShape->elem_dof_count())
    return false;
  const int doubles = iBuffers.dscratch ? iBuffers.dsize : 0;
  const int ints = iBuffers.iscratch ? iBuffers.isize : 0;
  return doubles >= iShape->eval_scratch_doubles(1) && ints >= iShape->eval_scratch_ints();
}

// Runs iBuild(writer) dry, then for real when every sample was good; advances *ioRow by iRowCount.
template <class Build>
bool WriteEndRows(DS_pfunc* iShape, DS_energy_eqns* iEqns, int* ioRow, int iRowCount, int iFlags,
                  const EndRowBuffers& iBuffers, const Build& iBuild)
{
  if (!EndRowsFit(iShape, iEqns, ioRow, iRowCount, iBuffers))
    return false;
  EndRowWriter check(iShape, iEqns, iBuffers, false, false);
  if (!iBuild(check))
    return false;
  EndRowWriter writer(iShape, iEqns, iBuffers, (iFlags & 1) != 0, true);
  iBuild(writer);
  *ioRow += iRowCount;
  return true;
}

// The basis partial of a derivative flag: 1 for u (4), 2 for v (8); 0 for a v derivative of a curve.
int DerivativePartial(const DS_pfunc* iShape, int iFlags)
{
  if (iFlags & 4)
    return 1;
  return iShape && iShape->domain_dim() == 2 ? 2 : 0;
}
} // namespace

void DS_add_singular_edge_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count,
                               const double* pt, const double* us, const double* vs, int bsize, double* basis,
                               int dsize, double* dscratch, int isize, int* iscratch)
{
  if (count < 1)
    return;
  const EndRowBuffers buffers{bsize, basis, dsize, dscratch, isize, iscratch};
  const int first = row ? *row : 0;
  WriteEndRows(shape, eqns, row, count - 1, flags, buffers, [&](EndRowWriter& ioWriter) {
    double previous[2] = {0.0, 0.0};
    if (!ioWriter.Sample(pt, us, vs, 0, previous))
      return false;
    for (int i = 1; i < count; ++i)
    {
      double current[2] = {0.0, 0.0};
      if (!ioWriter.Sample(pt, us, vs, i, current) || !ioWriter.Add(first + i - 1, previous, -1, 0, 1.0) ||
          !ioWriter.Add(first + i - 1, current, -1, 0, -1.0))
        return false;
      previous[0] = current[0];
      previous[1] = current[1];
    }
    return true;
  });
}

int DS_add_closure_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count, const double* pt1,
                        const double* pt2, const double* us, const double* vs, int bsize, double* basis, int dsize,
                        double* dscratch, int isize, int* iscratch)
{
  const int kind = flags & ~1;
  if ((kind != 2 && kind != 6 && kind != 10) || count < 0)
    return -1;
  const bool derivative = (flags & 0xC) != 0;
  const int partial = derivative ? DerivativePartial(shape, flags) : 0;
  if (derivative && partial == 0)
    return -1;
  const int rowsPerSample = derivative ? 2 : 1;
  const EndRowBuffers buffers{bsize, basis, dsize, dscratch, isize, iscratch};
  const int first = row ? *row : 0;
  const bool written =
    WriteEndRows(shape, eqns, row, count * rowsPerSample, flags, buffers, [&](EndRowWriter& ioWriter) {
      for (int i = 0; i < count; ++i)
      {
        double a[2] = {0.0, 0.0};
        double b[2] = {0.0, 0.0};
        const int r = first + i * rowsPerSample;
        if (!ioWriter.Sample(pt1, us, vs, i, a) || !ioWriter.Sample(pt2, us, vs, i, b) ||
            !ioWriter.Add(r, a, -1, 0, 1.0) || !ioWriter.Add(r, b, -1, 0, -1.0))
          return false;
        if (derivative && (!ioWriter.Add(r + 1, a, -1, partial, 1.0) || !ioWriter.Add(r + 1, b, -1, partial, -1.0)))
          return false;
      }
      return true;
    });
  return written ? 0 : -1;
}

int DS_add_knot_c1_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count, const double* pt,
                        const double* us, const double* vs, int bsize, double* basis, int dsize, double* dscratch,
                        int isize, int* iscratch)
{
  const int kind = flags & ~1;
  if ((kind != 4 && kind != 8) || count < 0)
    return -1;
  const int partial = DerivativePartial(shape, flags);
  if (partial == 0)
    return -1;
  const EndRowBuffers buffers{bsize, basis, dsize, dscratch, isize, iscratch};
  const int first = row ? *row : 0;
  const bool written = WriteEndRows(shape, eqns, row, count, flags, buffers, [&](EndRowWriter& ioWriter) {
    for (int i = 0; i < count; ++i)
    {
      double p[2] = {0.0, 0.0};
      if (!ioWriter.Sample(pt, us, vs, i, p) || !ioWriter.Add(first + i, p, 0, partial, 1.0) ||
          !ioWriter.Add(first + i, p, 1, partial, -1.0))
        return false;
    }
    return true;
  });
  return written ? 0 : -1;
}
