#ifndef DSLoadCommon_h
#define DSLoadCommon_h

#include <cstddef>

class DS_pfunc;

// What the load kinds share: one-block storage, basis evaluation through the shared scratch arrays and
// the location of a point load on its shape.

// bytes through the error frame; null (with -24 reported) when memory runs out.
void* DS_load_allocate(std::size_t iBytes);

// Hands out consecutive arrays of one block (doubles first, then ints, so every array stays aligned).
class DSLoadBlockCarver
{
public:
  explicit DSLoadBlockCarver(void* iBlock) : m_at(static_cast<char*>(iBlock)) {}
  template <class T> T* take(int iCount)
  {
    T* out = iCount > 0 && m_at ? reinterpret_cast<T*>(m_at) : nullptr;
    if (m_at && iCount > 0)
      m_at += static_cast<std::size_t>(iCount) * sizeof(T);
    return out;
  }

private:
  char* m_at;
};

// Derivative levels of a point load: value, first and second derivative on a curve; value and first
// partials on a surface. Either way three blocks of basis values.
int DS_load_point_levels(int domain_dim);
// Finds the element of pt; when it differs from *elem (or *elem is -1) copies the element's dofs and the
// three basis blocks at pt. -1 (and *elem -1) when pt is off the shape or the sizes do not fit it.
int DS_locate_load_point(DS_pfunc* shape, const double* pt, int* elem, int n, double* basis, double* basis_du,
                         double* basis_2, int* dofs);

// Moves a point load's domain point (m coordinates) to newPt and locates it again (relocate: 0 or -1 after
// *elem was reset); off the shape the old point stays and is located again. -1 then, else 0.
template <class Relocate>
int DS_move_load_point(double* pt, int m, const double* newPt, int* elem, const Relocate& relocate)
{
  if (!pt || !newPt || m < 1 || m > 2)
    return -1;
  const double old[2] = {pt[0], m == 2 ? pt[1] : 0.0};
  for (int i = 0; i < m; ++i)
    pt[i] = newPt[i];
  *elem = -1;
  if (relocate() == 0)
    return 0;
  for (int i = 0; i < m; ++i)
    pt[i] = old[i];
  *elem = -1;
  relocate();
  return -1;
}

// Domain point moves of the point loads; scaling refuses |factor| < DS_tolerance (-1, nothing changed).
void DS_shift_load_point(double* pt, int m, const double* offset);
int DS_scale_load_point(double* pt, int m, double factor);

// out[c] = sum_j pts[dofs[j] * d + c] * w[j].
void DS_sum_load_image(const double* pts, int d, const int* dofs, const double* w, int n, double* out);

// The element's flag is 1: every load skips it.
bool DS_load_elem_skipped(DS_pfunc* shape, int elem);

// Gain below which a load skips its integration.
bool DS_load_gain_negligible(double gain);

#endif
