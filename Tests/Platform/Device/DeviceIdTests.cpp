/*
 * Checks how the device identifier is chosen: an override first, else a hash of the machine id,
 * else a generated id kept on disk. Each test works on its own temporary folder, with a machine-id
 * file and a config path that the fixture puts into the options.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Device/DeviceId.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"

using namespace Platform::Device;

namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    DeviceIdTest() {
        std::filesystem::create_directories(directory);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it.
        std::ofstream(directory / "machine-id") << "0123456789abcdef0123456789abcdef\n";
        options.machineIdPath = directory / "machine-id";
        options.configDirectory = directory / "config";
    }
    ~DeviceIdTest() override { std::filesystem::remove_all(directory); }

    // The test's name is part of the path, so tests of one run do not share or delete each other's
    // files.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("orvel-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DeviceIdOptions options;
};

TEST_F(DeviceIdTest, StablePerMachineAndApplicationAndNeverTheRawMachineId) {
    std::string first = DeviceUniqueIdentifier(options);
    EXPECT_EQ(first, DeviceUniqueIdentifier(options));
    // The SHA-256 of "orvel:" and the machine id: players' accounts hang on it.
    EXPECT_EQ(first, "f562de4f1b73fde5c0a55715f0a7951fb8657d0e345e0f47a0df41babc7ae6e1");
    EXPECT_EQ(first.find("0123456789abcdef"), std::string::npos);
    // The application id feeds the hash, so two applications on one machine get different
    // identifiers.
    options.applicationId = "another";
    EXPECT_NE(DeviceUniqueIdentifier(options), first);
}

TEST_F(DeviceIdTest, OverrideIsUsedAsItStandsAndMaskedInTheLog) {
    options.overrideId = "player-two-device";
    EXPECT_EQ(DeviceUniqueIdentifier(options), "player-two-device");
    Platform::LogCapture capture;
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::Debug("login with player-two-device");
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_FALSE(capture.Contains("player-two-device"));
}

TEST_F(DeviceIdTest, WithoutAMachineIdAGeneratedIdIsKeptInTheConfigFolder) {
    options.machineIdPath = directory / "missing";
    std::string first = DeviceUniqueIdentifier(options);
    EXPECT_TRUE(std::filesystem::exists(options.configDirectory / "device-id"));
    // The machine id is still missing here, so an equal answer must come from the stored file.
    EXPECT_EQ(DeviceUniqueIdentifier(options), first);
}

} // namespace
