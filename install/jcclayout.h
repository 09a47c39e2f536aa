// Inside the JCC list generator: the reference data, the city list's lines and its blocks.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace installset::jcclists {

// One JCC/JCG/ward number: 4 digits a city, 5 a county, 6 a ward (Tokyo's special wards too).
struct Place {
    QString code;  // with its leading zeros
    QString name;  // the bare name, without prefecture or suffix
    int prefecture = 0;
};

struct ReferenceData {
    QStringList prefectureNames;  // element n = full name of prefecture n; element 0 unused
    std::vector<Place> places;
};

// Reads jcc.tsv and prefectures.tsv, compiled into the generator, and checks them.
bool readReferenceData(ReferenceData& data, QString* error);

// Where one prefecture's entries stand in the city list (line numbers from 1), by kind, each
// in file order.
struct PrefectureLines {
    int prefecture = 0;
    std::vector<int> cities;
    std::vector<int> counties;
    std::vector<int> wards;
};

struct CityList {
    QStringList lines;
    std::vector<PrefectureLines> prefectures;  // in file order
};

// Lays the city list out area by area, each area on the lines the converter searches for it.
bool layOutCityList(const ReferenceData& data, CityList& list, QString* error);

// The block lines, area by area as the call-area table offers them.
bool layOutBlocks(const ReferenceData& data, const CityList& list, QStringList& blocks, QString* error);

inline bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

}  // namespace installset::jcclists
