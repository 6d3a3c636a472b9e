#ifndef KORReportServices_h
#define KORReportServices_h

#include "KORUnicodeString.h"

#include <string>
#include <vector>

class KORIReportMigr;

// The space migration report of a session: one line per legacy element reported, with its level
// (1 unknown, 2 converted, 3 failed, 4 converted in part).
class KORSpaceReport
{
public:
  struct Line
  {
    std::string name;
    std::string type;
    std::string id;
    std::vector<std::string> results;
    int level = 0;
  };

  const std::vector<Line>& GetLines() const { return _lines; }
  void Add(Line iLine) { _lines.push_back(std::move(iLine)); }
  void Clear() { _lines.clear(); }

private:
  std::vector<Line> _lines;
};

// The session's space migration report (never null).
KORSpaceReport* GetStaticSpaceReport();

class KORReportServices
{
public:
  // Adds the element as it answers now, at the level given; nothing for a null report or element.
  static void DetailRpt(KORSpaceReport* iReport, KORIReportMigr* iElement, int iLevel);
};

#endif
