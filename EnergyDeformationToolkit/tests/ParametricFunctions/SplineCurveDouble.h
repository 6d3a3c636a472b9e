#ifndef SplineCurveDouble_h
#define SplineCurveDouble_h

#include "DSGaussLegendre.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"

#include <vector>

// A test-only curve kind on one B-spline basis: what the base class needs and nothing more.
class SplineCurveDouble : public DS_pfunc
{
public:
  SplineCurveDouble(const DS_bspline_basis_func& iBasis, int iImageDim, const double* iDofs, int iNtgrlDegree)
      : DS_pfunc(ds_bsc, iDofs, nullptr, iImageDim, 1, iBasis.dof_count(), iBasis.elem_count(), iBasis.order(),
                 DS_gauss_count(iNtgrlDegree), 0, iNtgrlDegree),
        m_basis(iBasis)
  {
    init_quadrature();
  }

  DS_pfunc* make_patch_pfunc(const double*, const double*, int) override { return nullptr; }
  DS_pfunc* copy() override { return new SplineCurveDouble(*this); }
  DS_pfunc* make_remeshed_copy(int*, int, double*, double*) override { return nullptr; }
  DS_basis_func* get_basis(int iDir) override { return iDir == 0 ? &m_basis : nullptr; }
  int get_end_cond(int) const override { return 0; }
  void set_end_cond(int, int) override {}
  int get_singular(int) const override { return 0; }
  void set_singular(int, int) override {}
  double* elem_basis_table(int iElem, int iLevels) override
  {
    std::vector<double> pts(static_cast<std::size_t>(m_gauss_count));
    elem_gauss_pts(iElem, pts.data());
    m_basis.eval_elem(iElem, m_gauss_count, iLevels, pts.data(), 0, nullptr,
                      basis_table_size(m_deriv_count, m_elem_dof_count, m_gauss_count), m_elem_basis_buf);
    return m_elem_basis_buf;
  }
  void init_quadrature() override
  {
    const double* w = DS_gauss_weights(m_gauss_count);
    for (int i = 0; i < m_gauss_count; ++i)
      m_gauss_wts[i] = m_gauss_wts[m_gauss_count + i] = w[i];
    m_weights_measure = m_ref_measure;
  }
  void elem_gauss_pts(int iElem, double* oPts) override
  {
    const double lo = m_basis.elem_start(iElem);
    const double hi = m_basis.elem_end(iElem);
    DS_gauss_points(1, m_ntgrl_degree, &lo, &hi, oPts);
  }
  int* elem_dofs(int iElem, int* oCount) override
  {
    m_basis.elem_dofs(iElem, m_elem_dofs_buf);
    *oCount = m_elem_dof_count;
    return m_elem_dofs_buf;
  }
  int eval_elem_basis(int iElem, int iNpts, int iLevels, int, const double* iPts, int iOutSize, double* oOut, int,
                      double*, int iSize, int* iScratch) override
  {
    return m_basis.eval_elem(iElem, iNpts, iLevels, iPts, iSize, iScratch, iOutSize, oOut);
  }
  void sample_normals(double*, double*) override {}
  int split_elem(int, int, const double*) override { return -1; }
  double elevate_degree(int) override { return 0.0; }
  int extrapolate() override { return -1; }
  void shift_domain(const double*) override {}
  int scale_domain(double) override { return -1; }
  int gauss_count_for(int iDegree) const override { return DS_gauss_count(iDegree); }
  double elem_measure(int iElem) const override { return m_basis.elem_size(iElem); }
  int eval_scratch_doubles(int) const override { return 0; }
  int eval_scratch_ints() const override { return m_elem_dof_count; }
  int find_elem(const double* iPt, int iSide) const override { return m_basis.find_elem(iPt[0], iSide); }
  void domain_min(double* oMin) const override { *oMin = m_basis.elem_start(0); }
  void domain_max(double* oMax) const override { *oMax = m_basis.elem_end(m_basis.elem_count() - 1); }
  void elem_min(int iElem, double* oMin) const override { *oMin = m_basis.elem_start(iElem); }
  void elem_max(int iElem, double* oMax) const override { *oMax = m_basis.elem_end(iElem); }
  double min_elem_size() const override { return 0.0; }
  int end_cond_row_count() const override { return 0; }
  void add_end_cond_rows(DS_energy_eqns*, int*) override {}
  void add_end_cond_rhs(DS_energy_eqns*, int*) override {}
  double* segment_dcurve(DS_pfunc*, int**, int*) override { return nullptr; }
  double* segment_by_isolines(DS_pfunc*, int, double*, int*, int, double*, int*, int**, int*) override
  {
    return nullptr;
  }
  int xsect_image_line(const double*, const double*, double, double*, double*, double*) override { return -1; }

private:
  DS_bspline_basis_func m_basis;
};

#endif
