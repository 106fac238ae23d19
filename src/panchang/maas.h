#pragma once
// The lunar month of a date, with its kind: adhik when the sun enters no rashi from this new moon
// to the next, nija when the month before was adhik.

namespace vedoria {

enum class MaasKind { Normal, Nija, Adhik };

struct Maas {
  int month = 0;  // 0 = Chaitra .. 11 = Phalguna
  MaasKind kind = MaasKind::Normal;
};

Maas MaasNumber(double jd, double tithi);

const char* MaasKindName(MaasKind kind);  // "Normal", "Nija", "Adhik"

}  // namespace vedoria
