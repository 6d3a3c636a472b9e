#include "DS_dvec_block.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"

#include <cstddef>

DS_dvec_block::DS_dvec_block(int n)
{
  resize(n);
}

DS_dvec_block::DS_dvec_block(const DS_dvec_block& iOther)
{
  copy_from(iOther);
}

DS_dvec_block& DS_dvec_block::operator=(const DS_dvec_block& iOther)
{
  if (this != &iOther)
    copy_from(iOther);
  return *this;
}

DS_dvec_block::~DS_dvec_block()
{
  release();
}

void DS_dvec_block::release()
{
  DM_free(m_data);
  DM_free(m_diag);
  m_data = nullptr;
  m_diag = nullptr;
  m_size = 0;
}

void DS_dvec_block::resize(int n)
{
  release();
  if (n <= 0)
    return;
  DS_error_block(
      [&]() {
        const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2;
        m_data = DM_allocate_array<double>(count);
        m_diag = DM_allocate_array<double*>(static_cast<std::size_t>(n));
        double* at = m_data;
        for (int d = 0; d < n; ++d)
        {
          m_diag[d] = at;
          at += n - d;
        }
        m_size = n;
      },
      [&]() { release(); });
}

void DS_dvec_block::zero()
{
  DS_zero_doubles(m_data, m_size * (m_size + 1) / 2);
}

void DS_dvec_block::copy_from(const DS_dvec_block& iOther)
{
  if (this == &iOther)
    return;
  resize(iOther.m_size);
  if (m_size == iOther.m_size)
    DS_copy_doubles(m_data, iOther.m_data, m_size * (m_size + 1) / 2);
}
