#include "DS_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSDenseMatrixRoutines.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_basis_func.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

int DS_pfunc::pfunc_live_count = 0;
double* DS_pfunc::ds_scratch_doubles = nullptr;
int DS_pfunc::ds_scratch_doubles_size = 0;
int* DS_pfunc::ds_scratch_ints = nullptr;
int DS_pfunc::ds_scratch_ints_size = 0;

namespace
{
// A kernel array that only grows, freed when it goes out of scope.
template <class T> class GrowingArray
{
public:
  GrowingArray() = default;
  GrowingArray(const GrowingArray&) = delete;
  GrowingArray& operator=(const GrowingArray&) = delete;
  ~GrowingArray() { DM_free(m_data); }

  // Room for iCount elements (contents not kept); throws DM_exception(-24) when memory runs out.
  T* Reserve(int iCount)
  {
    if (iCount > m_size)
    {
      DM_free(m_data);
      m_data = nullptr;
      m_size = 0;
      m_data = DM_allocate_array<T>(static_cast<std::size_t>(iCount));
      m_size = iCount;
    }
    return m_data;
  }
  T* Data() const { return m_data; }
  int Size() const { return m_size; }

private:
  T* m_data = nullptr;
  int m_size = 0;
};

int PartialCount(int iDomainDim, int iOrder)
{
  if (iDomainDim == 1)
    return iOrder + 1;
  return (iOrder + 1) * (iOrder + 2) / 2;
}

template <class T> void ReleaseArray(T*& ioArray)
{
  DM_free(ioArray);
  ioArray = nullptr;
}
} // namespace

DS_pfunc::DS_pfunc(DS_PFN type_id, const double* dof_vec, const double* dof_def, int image_dim, int domain_dim,
                   int dof_count, int elem_count, int elem_dof_count, int gauss_count, int interior_state,
                   int ntgrl_degree)
    : m_type_id(type_id), m_domain_dim(domain_dim), m_ntgrl_degree(ntgrl_degree), m_interior_state(interior_state),
      m_ref_measure(domain_dim == 2 ? 4.0 : 2.0)
{
  if (pfunc_live_count == 0)
  {
    ds_scratch_doubles = nullptr;
    ds_scratch_doubles_size = 0;
    ds_scratch_ints = nullptr;
    ds_scratch_ints_size = 0;
  }
  ++pfunc_live_count;
  const int derivCount = domain_dim == 2 ? 10 : 4;
  size_arrays(image_dim, dof_count, derivCount, elem_dof_count, gauss_count, elem_count);
  const int count = m_image_dim * m_dof_count;
  if (dof_vec)
    DS_copy_doubles(m_dof_vec, dof_vec, count);
  else
    DS_zero_doubles(m_dof_vec, count);
  if (dof_def)
  {
    DS_copy_doubles(m_dof_def, dof_def, count);
    m_default_state = 1;
  }
  else
    DS_zero_doubles(m_dof_def, count);
  DS_zero_ints(m_elem_flags, m_elem_count);
}

DS_pfunc::DS_pfunc(const DS_pfunc& iOther)
    : m_type_id(iOther.m_type_id), m_domain_dim(iOther.m_domain_dim), m_ref_measure(iOther.m_ref_measure)
{
  ++pfunc_live_count;
  *this = iOther;
}

DS_pfunc& DS_pfunc::operator=(const DS_pfunc& iOther)
{
  if (this == &iOther)
    return *this;
  size_arrays(iOther.m_image_dim, iOther.m_dof_count, iOther.m_deriv_count, iOther.m_elem_dof_count,
              iOther.m_gauss_count, iOther.m_elem_count);
  m_structure_changed = iOther.m_structure_changed;
  m_domain_dim = iOther.m_domain_dim;
  m_ntgrl_degree = iOther.m_ntgrl_degree;
  m_default_state = iOther.m_default_state;
  m_interior_state = iOther.m_interior_state;
  m_active_elem_count = iOther.m_active_elem_count;
  m_weights_measure = iOther.m_weights_measure;
  m_ref_measure = iOther.m_ref_measure;
  DS_copy_doubles(m_dof_vec, iOther.m_dof_vec, 2 * m_image_dim * m_dof_count);
  DS_copy_ints(m_elem_flags, iOther.m_elem_flags, m_elem_count);
  DS_copy_ints(m_elem_dofs_buf, iOther.m_elem_dofs_buf, elem_dof_map_size(m_elem_dof_count));
  DS_copy_doubles(m_elem_basis_buf, iOther.m_elem_basis_buf,
                  basis_table_size(m_deriv_count, m_elem_dof_count, m_gauss_count));
  DS_copy_doubles(m_gauss_wts, iOther.m_gauss_wts, 2 * m_gauss_count);
  return *this;
}

DS_pfunc::~DS_pfunc()
{
  --pfunc_live_count;
  release_arrays();
  DS_size_scratch_arrays(0, 0);
}

void DS_pfunc::release_arrays()
{
  ReleaseArray(m_dof_vec);
  m_dof_def = nullptr;
  ReleaseArray(m_elem_dofs_buf);
  ReleaseArray(m_elem_basis_buf);
  ReleaseArray(m_gauss_wts);
  ReleaseArray(m_elem_flags);
  m_image_dim = m_dof_count = m_deriv_count = m_elem_dof_count = m_gauss_count = m_elem_count = 0;
}

void DS_pfunc::size_arrays(int image_dim, int dof_count, int deriv_count, int elem_dof_count, int gauss_count,
                           int elem_count)
{
  image_dim = std::max(image_dim, 0);
  dof_count = std::max(dof_count, 0);
  deriv_count = std::max(deriv_count, 0);
  elem_dof_count = std::max(elem_dof_count, 0);
  gauss_count = std::max(gauss_count, 0);
  elem_count = std::max(elem_count, 0);
  const int code = DS_error_block(
      [&]() {
        if (image_dim != m_image_dim || dof_count != m_dof_count || !m_dof_vec)
        {
          ReleaseArray(m_dof_vec);
          m_dof_def = nullptr;
          const int count = image_dim * dof_count;
          if (count > 0)
          {
            m_dof_vec = DM_allocate_array<double>(2 * static_cast<std::size_t>(count));
            m_dof_def = m_dof_vec + count;
          }
        }
        if (elem_dof_count != m_elem_dof_count || !m_elem_dofs_buf)
        {
          ReleaseArray(m_elem_dofs_buf);
          const int size = elem_dof_map_size(elem_dof_count);
          if (size > 0)
            m_elem_dofs_buf = DM_allocate_array<int>(static_cast<std::size_t>(size));
        }
        if (deriv_count != m_deriv_count || elem_dof_count != m_elem_dof_count || gauss_count != m_gauss_count ||
            !m_elem_basis_buf)
        {
          ReleaseArray(m_elem_basis_buf);
          const int size = basis_table_size(deriv_count, elem_dof_count, gauss_count);
          if (size > 0)
            m_elem_basis_buf = DM_allocate_array<double>(static_cast<std::size_t>(size));
        }
        if (gauss_count != m_gauss_count || !m_gauss_wts)
        {
          ReleaseArray(m_gauss_wts);
          if (gauss_count > 0)
            m_gauss_wts = DM_allocate_array<double>(2 * static_cast<std::size_t>(gauss_count));
        }
        if (elem_count != m_elem_count || !m_elem_flags)
        {
          ReleaseArray(m_elem_flags);
          if (elem_count > 0)
            m_elem_flags = DM_allocate_array<int>(static_cast<std::size_t>(elem_count));
        }
      },
      [&]() { release_arrays(); });
  if (code != 0)
    return;
  m_image_dim = image_dim;
  m_dof_count = dof_count;
  m_deriv_count = deriv_count;
  m_elem_dof_count = elem_dof_count;
  m_gauss_count = gauss_count;
  m_elem_count = elem_count;
}

void DS_size_scratch_arrays(int double_count, int int_count)
{
  const int code = DS_error_block(
      [&]() {
        if (double_count > DS_pfunc::ds_scratch_doubles_size)
        {
          DM_free(DS_pfunc::ds_scratch_doubles);
          DS_pfunc::ds_scratch_doubles = nullptr;
          DS_pfunc::ds_scratch_doubles_size = 0;
          DS_pfunc::ds_scratch_doubles = DM_allocate_array<double>(static_cast<std::size_t>(double_count));
          DS_pfunc::ds_scratch_doubles_size = double_count;
        }
        if (int_count > DS_pfunc::ds_scratch_ints_size)
        {
          DM_free(DS_pfunc::ds_scratch_ints);
          DS_pfunc::ds_scratch_ints = nullptr;
          DS_pfunc::ds_scratch_ints_size = 0;
          DS_pfunc::ds_scratch_ints = DM_allocate_array<int>(static_cast<std::size_t>(int_count));
          DS_pfunc::ds_scratch_ints_size = int_count;
        }
      },
      []() {});
  if (code != 0 || DS_pfunc::pfunc_live_count == 0)
  {
    DM_free(DS_pfunc::ds_scratch_doubles);
    DM_free(DS_pfunc::ds_scratch_ints);
    DS_pfunc::ds_scratch_doubles = nullptr;
    DS_pfunc::ds_scratch_ints = nullptr;
    DS_pfunc::ds_scratch_doubles_size = 0;
    DS_pfunc::ds_scratch_ints_size = 0;
  }
}

int DS_pfunc::elem_dof_map_size(int elem_dof_count) const
{
  return elem_dof_count;
}

int DS_pfunc::basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const
{
  return deriv_count * elem_dof_count * gauss_count;
}

void DS_pfunc::set_default_state(int state)
{
  const int count = m_image_dim * m_dof_count;
  if (state == 1)
    DS_copy_doubles(m_dof_def, m_dof_vec, count);
  else if (state == 0)
    DS_zero_doubles(m_dof_def, count);
  else
    return;
  m_default_state = state;
}

void DS_pfunc::set_dof(int index, const double* value)
{
  if (index < 0 || index >= m_dof_count || !value)
    return;
  DS_copy_doubles(m_dof_vec + index * m_image_dim, value, m_image_dim);
}

void DS_pfunc::translate_dofs(const double* offset)
{
  if (!offset)
    return;
  for (int i = 0; i < m_dof_count; ++i)
    for (int c = 0; c < m_image_dim; ++c)
    {
      m_dof_vec[i * m_image_dim + c] += offset[c];
      m_dof_def[i * m_image_dim + c] += offset[c];
    }
}

void DS_pfunc::scale_image(const double* factors)
{
  if (!factors)
    return;
  for (int c = 0; c < m_image_dim; ++c)
    if (!(std::fabs(factors[c]) >= DS_tolerance) || !std::isfinite(factors[c]))
      return;
  for (int i = 0; i < m_dof_count; ++i)
    for (int c = 0; c < m_image_dim; ++c)
    {
      m_dof_vec[i * m_image_dim + c] *= factors[c];
      m_dof_def[i * m_image_dim + c] *= factors[c];
    }
}

double* DS_pfunc::elem_weights(int elem)
{
  if (!m_gauss_wts)
    return nullptr;
  const double measure = elem_measure(elem);
  double* scaled = m_gauss_wts + m_gauss_count;
  if (std::fabs(m_weights_measure - measure) >= DS_tolerance / 1000.0)
  {
    m_weights_measure = measure;
    for (int i = 0; i < m_gauss_count; ++i)
      scaled[i] = (measure / m_ref_measure) * m_gauss_wts[i];
  }
  return scaled;
}

int DS_pfunc::eval(int npts, const double* pts, int flags, int out_size, double* out)
{
  if (npts <= 0)
    return 0;
  const int order = std::clamp(flags % 4, 0, 3);
  const bool withDefault = flags / 4 != 0;
  const int partials = PartialCount(m_domain_dim, order);
  const int block = partials * npts * m_image_dim;
  if (!pts || !out || out_size < block * (withDefault ? 2 : 1) || m_domain_dim < 1 || m_domain_dim > 2)
    return -1;
  int result = 0;
  GrowingArray<double> runPts;
  GrowingArray<double> basis;
  GrowingArray<double> dscratch;
  GrowingArray<int> iscratch;
  const int code = DS_error_block(
      [&]() {
        double* point = runPts.Reserve(m_domain_dim * npts);
        int r = 0;
        while (r < npts)
        {
          double pt[2];
          for (int c = 0; c < m_domain_dim; ++c)
            pt[c] = pts[c * npts + r];
          const int e = find_elem(pt, -1);
          if (e < 0)
          {
            result = -1;
            return;
          }
          int run = 1;
          while (r + run < npts)
          {
            double next[2];
            for (int c = 0; c < m_domain_dim; ++c)
              next[c] = pts[c * npts + r + run];
            if (find_elem(next, -1) != e)
              break;
            ++run;
          }
          for (int c = 0; c < m_domain_dim; ++c)
            for (int k = 0; k < run; ++k)
              point[c * run + k] = pts[c * npts + r + k];
          const int basisSize = run * m_elem_dof_count * partials;
          double* values = basis.Reserve(basisSize);
          const int dsize = std::max(eval_scratch_doubles(run), 1);
          const int isize = std::max(eval_scratch_ints(), 1);
          double* ds = dscratch.Reserve(dsize);
          int* is = iscratch.Reserve(isize);
          if (eval_elem_basis(e, run, order + 1, run, point, basisSize, values, dsize, ds, isize, is) != 0)
          {
            result = -1;
            return;
          }
          int dofCount = 0;
          const int* dofs = elem_dofs(e, &dofCount);
          for (int p = 0; p < partials; ++p)
            for (int k = 0; k < run; ++k)
            {
              const double* row = values + (p * run + k) * m_elem_dof_count;
              double* image = out + (p * npts + r + k) * m_image_dim;
              double* defImage = image + block;
              for (int c = 0; c < m_image_dim; ++c)
              {
                double sum = 0.0;
                double defSum = 0.0;
                for (int j = 0; j < dofCount; ++j)
                {
                  sum += row[j] * m_dof_vec[dofs[j] * m_image_dim + c];
                  defSum += row[j] * m_dof_def[dofs[j] * m_image_dim + c];
                }
                image[c] = sum;
                if (withDefault)
                  defImage[c] = defSum;
              }
            }
          r += run;
        }
      },
      []() {});
  return code != 0 ? -1 : result;
}

int DS_pfunc::eval_along_curve(int npts, const double* params, DS_pfunc* dcurve, int flags, int out_size,
                               double* out)
{
  if (!dcurve || npts <= 0 || dcurve->image_dim() != m_domain_dim || m_domain_dim < 1 || m_domain_dim > 3)
    return -1;
  GrowingArray<double> images;
  GrowingArray<double> domainPts;
  int result = 0;
  const int code = DS_error_block(
      [&]() {
        const int dim = m_domain_dim;
        double* image = images.Reserve(npts * dim);
        if (dcurve->eval(npts, params, 0, npts * dim, image) != 0)
        {
          result = -1;
          return;
        }
        double* pts = domainPts.Reserve(npts * dim);
        for (int k = 0; k < npts; ++k)
          for (int c = 0; c < dim; ++c)
            pts[c * npts + k] = image[k * dim + c];
        result = eval(npts, pts, flags, out_size, out);
      },
      []() {});
  return code != 0 ? -1 : result;
}

int DS_pfunc::find_dof_by_image_line(const double* p0, const double* p1, double max_dist, double* dist_sq,
                                     double* line_t)
{
  int best = -1;
  double bestScore = 0.0;
  const double limit = max_dist * max_dist;
  for (int i = 0; i < m_dof_count; ++i)
  {
    double t = 0.0;
    const double d = DS_dist_sq_to_line(m_dof_vec + i * m_image_dim, p0, p1, m_image_dim, &t);
    if (!(d < limit))
      continue;
    const double score = d + 0.05 * t;
    if (best < 0 || score < bestScore)
    {
      best = i;
      bestScore = score;
      if (dist_sq)
        *dist_sq = d;
      if (line_t)
        *line_t = t;
    }
  }
  return best;
}

namespace
{
int FindBoxElem(DS_basis_func* iBasis, double iX, int iSide)
{
  const double c = DS_tolerance;
  const int last = iBasis->elem_count() - 1;
  const double s = iBasis->elem_start(0);
  const double e = iBasis->elem_end(last);
  if (iX < s - c)
    return -1;
  if (std::fabs(iX - s) < c)
    return iSide == 0 ? -1 : 0;
  if (iX > e + c)
    return iBasis->elem_count();
  if (std::fabs(iX - e) < c)
    return iSide == 0 ? last : iBasis->elem_count();
  return iBasis->find_elem(iX, iSide);
}

// A new list of iCount ints through the kernel's allocation (the caller owns it).
int* NewIntList(int iCount)
{
  return DM_allocate_array<int>(static_cast<std::size_t>(iCount));
}
} // namespace

int DS_pfunc::elems_in_box(const double* min_pt, const double* max_pt, int* count, int** list)
{
  if (!list || *list)
    return -1;
  DS_basis_func* u = get_basis(0);
  if (!u || u->elem_count() <= 0 || !min_pt || !max_pt || !std::isfinite(min_pt[0]) || !std::isfinite(max_pt[0]))
    return -2;
  int i0[2] = {FindBoxElem(u, min_pt[0], 0), -1};
  int i1[2] = {FindBoxElem(u, max_pt[0], 1), 1};
  int countV = 1;
  DS_basis_func* v = m_domain_dim == 2 ? get_basis(1) : nullptr;
  if (v && v->elem_count() > 0)
  {
    i0[1] = FindBoxElem(v, min_pt[1], 0);
    i1[1] = FindBoxElem(v, max_pt[1], 1);
    countV = v->elem_count();
  }
  const int nu = i1[0] - i0[0] - 1;
  const int nv = i1[1] - i0[1] - 1;
  *count = (nu > 0 && nv > 0) ? nu * nv : 0;
  if (*count == 0)
    return 0;
  int* made = nullptr;
  if (DS_error_block([&]() { made = NewIntList(*count); }, []() {}) != 0)
  {
    *count = 0;
    return 0;
  }
  int k = 0;
  for (int a = i0[0] + 1; a < i1[0]; ++a)
    for (int b = i0[1] + 1; b < i1[1]; ++b)
      made[k++] = a * countV + b;
  *list = made;
  return 0;
}

namespace
{
// The marked indices of iMarks (iCount of them) as a new list; no list when none is marked.
void ListMarked(const int* iMarks, int iCount, int* oCount, int** oList)
{
  int marked = 0;
  for (int i = 0; i < iCount; ++i)
    marked += iMarks[i] != 0;
  *oCount = marked;
  if (marked == 0)
    return;
  int* made = nullptr;
  if (DS_error_block([&]() { made = NewIntList(marked); }, []() {}) != 0)
  {
    *oCount = 0;
    return;
  }
  int k = 0;
  for (int i = 0; i < iCount; ++i)
    if (iMarks[i] != 0)
      made[k++] = i;
  *oList = made;
}
} // namespace

int DS_pfunc::elem_set_dofs(int count, const int* elems, int* out_count, int** out_list)
{
  if (!out_list || *out_list)
    return -1;
  if (!elems)
    return -2;
  GrowingArray<int> marks;
  if (DS_error_block([&]() { marks.Reserve(std::max(m_dof_count, 1)); }, []() {}) != 0)
    return 0;
  DS_zero_ints(marks.Data(), m_dof_count);
  for (int i = 0; i < count; ++i)
  {
    if (elems[i] < 0 || elems[i] >= m_elem_count)
      continue;
    int dofCount = 0;
    const int* dofs = elem_dofs(elems[i], &dofCount);
    for (int j = 0; j < dofCount; ++j)
      if (dofs[j] >= 0 && dofs[j] < m_dof_count)
        marks.Data()[dofs[j]] = 1;
  }
  ListMarked(marks.Data(), m_dof_count, out_count, out_list);
  return 0;
}

int DS_pfunc::elem_set_interior_dofs(int count, const int* elems, int* out_count, int** out_list)
{
  if (!out_list || *out_list)
    return -1;
  if (!elems)
    return -2;
  GrowingArray<int> inSet;
  GrowingArray<int> marks;
  if (DS_error_block(
          [&]() {
            inSet.Reserve(std::max(m_elem_count, 1));
            marks.Reserve(std::max(m_dof_count, 1));
          },
          []() {}) != 0)
    return 0;
  DS_zero_ints(inSet.Data(), m_elem_count);
  for (int i = 0; i < count; ++i)
    if (elems[i] >= 0 && elems[i] < m_elem_count)
      inSet.Data()[elems[i]] = 1;
  for (int d = 0; d < m_dof_count; ++d)
    marks.Data()[d] = 1;
  // Remove every dof of the elements outside the set.
  for (int e = 0; e < m_elem_count; ++e)
  {
    if (inSet.Data()[e])
      continue;
    int dofCount = 0;
    const int* dofs = elem_dofs(e, &dofCount);
    for (int j = 0; j < dofCount; ++j)
      if (dofs[j] >= 0 && dofs[j] < m_dof_count)
        marks.Data()[dofs[j]] = 0;
  }
  ListMarked(marks.Data(), m_dof_count, out_count, out_list);
  return 0;
}

int DS_pfunc::elem_set_complement(int count, const int* sorted_elems, int* out_count, int** out_list)
{
  if (!out_list || *out_list)
    return -1;
  if (!sorted_elems && count > 0)
    return -2;
  GrowingArray<int> marks;
  if (DS_error_block([&]() { marks.Reserve(std::max(m_elem_count, 1)); }, []() {}) != 0)
    return 0;
  for (int e = 0; e < m_elem_count; ++e)
    marks.Data()[e] = 1;
  for (int i = 0; i < count; ++i)
    if (sorted_elems[i] >= 0 && sorted_elems[i] < m_elem_count)
      marks.Data()[sorted_elems[i]] = 0;
  ListMarked(marks.Data(), m_elem_count, out_count, out_list);
  return 0;
}

double DS_pfunc::domain_measure() const
{
  double lo[2] = {0.0, 0.0};
  double hi[2] = {0.0, 0.0};
  domain_min(lo);
  domain_max(hi);
  double measure = 1.0;
  for (int d = 0; d < std::min(m_domain_dim, 2); ++d)
    measure *= hi[d] - lo[d];
  return measure;
}

void DS_pfunc::image_box(double* min, double* max) const
{
  for (int c = 0; c < m_image_dim; ++c)
  {
    min[c] = m_dof_count > 0 ? m_dof_vec[c] : 0.0;
    max[c] = min[c];
    for (int i = 1; i < m_dof_count; ++i)
    {
      min[c] = std::min(min[c], m_dof_vec[i * m_image_dim + c]);
      max[c] = std::max(max[c], m_dof_vec[i * m_image_dim + c]);
    }
  }
}
