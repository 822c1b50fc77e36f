#pragma once
// The words for what an import changed, one line each, for the window (Japanese, code page
// 932) and for zokel-tool's standard error (English, UTF-8).
#include <string>

#include "framework/base/CString.h"
#include "listtools/exchange/PeopleImport.h"

namespace ImportChangeText {

// "record 3 (山田 太郎): mobile: second mobile number 090-1111-2222 not imported"
std::string English(const PeopleImport::Change& change);
// "3 件目（山田 太郎）携帯№: 2 つ目の携帯番号 090-1111-2222 は取り込んでいません"
CString Japanese(const PeopleImport::Change& change);

// Where and why reading stopped, or empty when the file was read whole:
// "line 12: a vCard has no END; reading stopped there"
std::string EnglishDamage(const PeopleImport::Result& result);
// "12 行目: vCard に END がありません。そこで読み込みを止めました。"
CString JapaneseDamage(const PeopleImport::Result& result);

}  // namespace ImportChangeText
