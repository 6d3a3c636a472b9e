#include "SearchOrderListFile.h"

#include "KORSaveContainerFile.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

int SearchOrderWriteListFile(const KORUnicodeString& iPath, const std::vector<KORUnicodeString>& iLines)
{
  return KORSaveContainerFile(iPath.ConvertToChar(), [&iLines](std::ostream& oStream) {
    for (const KORUnicodeString& line : iLines)
      if (!line.GetText().empty())
        oStream << line.GetText() << '\n';
  });
}

int SearchOrderReadListFile(const KORUnicodeString& iPath, std::vector<KORUnicodeString>& oLines)
{
  std::ifstream input(iPath.GetText(), std::ios::binary);
  if (!input)
    return -1;
  const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  if (input.bad())
    return -1;
  std::vector<KORUnicodeString> lines;
  std::size_t start = 0;
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last)
      end = text.size();
    std::size_t length = end - start;
    // Files written on other systems end their lines with "\r\n".
    if (length > 0 && text[end - 1] == '\r')
      --length;
    if (!(last && length == 0))
      lines.emplace_back(text.substr(start, length));
    start = end + 1;
  }
  oLines = std::move(lines);
  return 0;
}
