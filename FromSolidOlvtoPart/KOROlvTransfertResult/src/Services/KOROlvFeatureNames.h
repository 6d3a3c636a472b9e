#ifndef KOROlvFeatureNames_h
#define KOROlvFeatureNames_h

#include <string>

// The name a converted feature takes after its legacy element: its alias followed by " ( ", the name
// and " )". With iReplaceSuffix the alias is first cut at its first "(" (what a former naming added;
// the blank before it stays). An empty name leaves the alias as it is.
std::string KOROlvNamedAlias(const std::string& iAlias, const std::string& iName, bool iReplaceSuffix);

#endif
