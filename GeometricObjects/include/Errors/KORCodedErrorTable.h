#ifndef KORCodedErrorTable_h
#define KORCodedErrorTable_h

#include "KORCodedMessage.h"
#include "KORErrorTemplate.h"
#include "KORError.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

// The coded messages of an error table, built at compile time from its templates. The rows handed to
// the error framework point into these texts, so a table is a static constant that outlives them.
template <std::size_t N>
struct KORCodedErrorTable
{
  KORCodedMessage requests[N];
  KORCodedMessage diagnostics[N];

  static consteval KORCodedErrorTable Code(const KORErrorTemplate (&iTemplates)[N])
  {
    KORCodedErrorTable table;
    for (std::size_t i = 0; i < N; ++i)
    {
      table.requests[i] = KORCodedMessage::FromTemplate(iTemplates[i].request);
      table.diagnostics[i] = KORCodedMessage::FromTemplate(iTemplates[i].diagnostic);
    }
    return table;
  }

  consteval std::array<KORErrDsc, N> MakeRows(const KORErrorTemplate (&iTemplates)[N]) const
  {
    std::array<KORErrDsc, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
    {
      KORErrDsc& row = rows[i];
      row.id = iTemplates[i].id;
      row.key = iTemplates[i].key;
      row.requestText = requests[i].text;
      row.requestSlotCount = requests[i].codeCount;
      row.diagnosticText = diagnostics[i].text;
      row.diagnosticSlotCount = diagnostics[i].codeCount;
      for (int k = 0; k < KORCodedMessage::MaxCodes; ++k)
      {
        row.requestCodes[k] = requests[i].codes[k];
        row.diagnosticCodes[k] = diagnostics[i].codes[k];
      }
    }
    return rows;
  }
};

// The coded texts of a table of templates, and the rows handed to the error framework, which point
// into those texts: both are constants of the program.
template <const auto& Templates>
inline constexpr auto KORCodedTextsOf = KORCodedErrorTable<std::size(Templates)>::Code(Templates);
template <const auto& Templates>
inline constexpr auto KORCodedRowsOf = KORCodedTextsOf<Templates>.MakeRows(Templates);

// Hands a coded table to the error framework (GetErrorTable of an error class); either output may be null.
inline void KORHandErrorRows(std::span<const KORErrDsc> iRows, unsigned int* oCount, const KORErrDsc** oRows)
{
  if (oCount)
    *oCount = static_cast<unsigned int>(iRows.size());
  if (oRows)
    *oRows = iRows.data();
}

// True when row n of the templates has the id 0x20000 + n.
template <std::size_t N>
consteval bool KORIdsFollowRows(const KORErrorTemplate (&iTemplates)[N])
{
  for (std::size_t i = 0; i < N; ++i)
  {
    if (iTemplates[i].id != 0x20001 + i)
      return false;
  }
  return true;
}

#endif
