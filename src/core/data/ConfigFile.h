#pragma once

#include "core/util/JsonStream.h"

#include <functional>
#include <string>

namespace Kivo {

// Receives the whole text of a config file.
using DataProcessDelegate = std::function<void(const std::string& databaseText)>;

// A config file to load, as "ConfigData/Mail", and who reads it.
struct LoadDataPayload {
    std::string DataPath;
    DataProcessDelegate ProcessDelegate;
};

} // namespace Kivo

// A config file is a JSON array of records.
namespace Model::ConfigFile {

// Visits the records in file order. A DataError on the way is thrown on with the record's number and id in front.
void ForEachValue(std::string_view databaseText, const std::function<void(Json::Value)>& visit);

} // namespace Model::ConfigFile
