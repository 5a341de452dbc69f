/*
 * Draws real frames through an OpenGL ES context in hidden windows and judges them by the pixels
 * read back. One window serves the whole demo suite, while each test gets a new engine, a new
 * device, the demo scene and 20 frames, whose result is copied to pixels_. The tests sample that
 * copy at points projected from the world or taken from interface corners, so a test that changes
 * the scene must step the engine and read again first. The ScreenFit tests stand apart: one checks
 * arithmetic alone, the other opens its own window. Screen's size and origin are static and
 * outlive a test, so they have to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include <GLES3/gl3.h>

#include <stb/stb_image.h>

#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Channels from 0 to 255; At() drops the alpha.
struct Pixel {
    int r, g, b;
};

// The demo scene drawn by a real GL context (SDL's offscreen driver gives EGL without a display).
class GLDemo : public ::testing::Test {
protected:
    // A failed ASSERT only returns from this function, so SetUp() checks the window again.
    static void SetUpTestSuite() {
        WindowOptions options;
        options.visible = false;
        options.vsync = false;
        window_ = new Window();
        ASSERT_TRUE(window_->Open(options)) << "no GL context";
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(window_ && window_->isOpen());
        // engine_ is a member and so already exists here, and the suite has already opened the
        // window with its GL context.
        RenderSystem::Get().SetDevice(std::make_unique<GLDevice>());
        ASSERT_TRUE(MountContent(MUZZLE_CONTENT_DIR));
        ASSERT_TRUE(SceneManager::LoadScenePathNow(std::string(MUZZLE_CONTENT_DIR) + "/scenes/render-demo.json"));
        engine_.StepFrames(20);
        // Tests look at this copy and not at the live screen, so it is taken after the last step.
        ASSERT_TRUE(RenderSystem::Get().device().ReadPixels(Screen::width(), Screen::height(), pixels_));
    }
    // Screen point, lower-left origin.
    Pixel At(glm::vec2 p) const {
        // Points off the screen are clamped to the nearest edge pixel, so a stray point gives a
        // colour and no error.
        const int x = std::clamp(static_cast<int>(p.x), 0, Screen::width() - 1);
        // Rows in pixels_ run from the top down: with a height of 1280, y = 0 reads row 1279 and y
        // = 1279 reads row 0.
        const int y = std::clamp(Screen::height() - 1 - static_cast<int>(p.y), 0, Screen::height() - 1);
        const uint8_t* q =
            &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(Screen::width()) + static_cast<size_t>(x)) * 4];
        return {q[0], q[1], q[2]};
    }
    // Only x and y are kept, so the caller has to pick a world point that nothing nearer covers.
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }
    glm::vec2 CentreOf(const std::string& name) const {
        SceneObject* o = engine_.FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        glm::vec3 c[4];
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. It serves as a
        // screen point without passing through the camera.
        o->GetComponent<RectTransform>()->GetWorldCorners(c);
        return glm::vec2(c[0] + c[2]) * 0.5f;
    }
    // Counts very light and very dark pixels in a box: a text with an outline has both.
    std::pair<int, int> LightAndDark(glm::vec2 centre, int half) const {
        // The box is twice as wide as it is high, to suit a line of text: half = 14 looks at 57 x
        // 29 = 1653 pixels. Shades between the two limits count as neither.
        int light = 0, dark = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half * 2; dx <= half * 2; ++dx) {
                const Pixel p = At(centre + glm::vec2(dx, dy));
                light += p.r > 235 && p.g > 235 && p.b > 235;
                dark += p.r < 70 && p.g < 70 && p.b < 80;
            }
        return {light, dark};
    }

    // Static, for gtest builds a new fixture object for each test; the engine and the pixels below
    // are therefore new each time.
    static inline Window* window_ = nullptr;
    Engine engine_;
    std::vector<uint8_t> pixels_;
};
}  // namespace

TEST_F(GLDemo, ShowsLitShapesTextsAndAButton) {
    // Many colours: a picture, not a cleared screen.
    std::set<uint32_t> colours;
    // Takes every 97th pixel. A 720 x 1280 picture gives 9502 samples, and since 97 does not
    // divide 720 they fall on different columns from row to row.
    for (size_t i = 0; i < pixels_.size(); i += 4 * 97)
        colours.insert(pixels_[i] | (pixels_[i + 1] << 8) | (pixels_[i + 2] << 16));
    EXPECT_GT(colours.size(), 300u);

    // Colours are compared by margins between channels, not by exact values, so small changes in
    // shading do not break the test.
    const Pixel sky = At(ScreenOf({0, 80, 180}));
    EXPECT_GT(sky.b, sky.r + 30);
    const Pixel road = At(ScreenOf({2.3f, 0, 5}));
    EXPECT_GT(road.r, 190);
    EXPECT_GT(road.g, 185);
    const Pixel grass = At(ScreenOf({-3.8f, 0, 4}));
    EXPECT_GT(grass.g, grass.r + 30);
    EXPECT_GT(grass.g, grass.b + 30);

    // The runner's blue body is lit from the side: its two flanks differ in brightness.
    const Pixel left = At(ScreenOf({-0.2f, 0.9f, 3}));
    const Pixel right = At(ScreenOf({0.2f, 0.9f, 3}));
    // Both points must first prove to be blue, or the difference below could come from the
    // background beside the body.
    EXPECT_GT(left.b, left.r + 60);
    EXPECT_GT(right.b, right.r + 60);
    EXPECT_GT(std::abs((left.r + left.g + left.b) - (right.r + right.g + right.b)), 20);

    // The play button is orange where its text is not; its text is white.
    const glm::vec2 button = CentreOf("Play Button");
    // 220 pixels left of the centre lies on the button but beside its text.
    const Pixel face = At(button + glm::vec2(-220, 0));
    EXPECT_GT(face.r, 220);
    EXPECT_GT(face.g, 100);
    EXPECT_LT(face.b, 80);
    EXPECT_GT(LightAndDark(CentreOf("Play Text"), 14).first, 60);

    // Screen text and world text are white with a dark outline.
    const auto level = LightAndDark(CentreOf("Level"), 16);
    EXPECT_GT(level.first, 80);
    EXPECT_GT(level.second, 40);
    SceneObject* gateValue = engine_.FindObject("Label Line 1");
    // Fatal, because the object is dereferenced on the next line.
    ASSERT_NE(gateValue, nullptr);
    // World text goes through the camera to find its pixels, unlike the interface texts above.
    const auto gate = LightAndDark(ScreenOf(gateValue->transform().position()), 12);
    EXPECT_GT(gate.first, 40);
    EXPECT_GT(gate.second, 20);

    // The filled bar shows green up to 62 % of its width and dark beyond.
    glm::vec3 c[4];
    engine_.FindObject("Evolution Fill")->GetComponent<RectTransform>()->GetWorldCorners(c);
    const float y = (c[0].y + c[1].y) * 0.5f + 11;  // below the bar's text
    // One sample on each side of the 62 % edge: for a bar from x = 100 to x = 300 they lie at 120
    // and 280.
    const Pixel filled = At({c[0].x + (c[3].x - c[0].x) * 0.1f, y});
    const Pixel empty = At({c[0].x + (c[3].x - c[0].x) * 0.9f, y});
    EXPECT_GT(filled.g, filled.r + 60);
    EXPECT_LT(empty.g, 90);

    // Batching keeps the whole scene to a few dozen calls.
    EXPECT_LE(RenderSystem::Get().stats().drawCalls, 40);
    // Makes sure that the low count above was not reached by leaving the interface out.
    EXPECT_GE(RenderSystem::Get().stats().uiDrawCalls, 1);
}

// A pop-up drawn over a panel must hide the panel's texts: the interface draws in hierarchy order, texts and
// pictures alike, across a change between the atlas and an image's own texture.
TEST_F(GLDemo, LaterInterfaceElementsCoverEarlierTextsInHierarchyOrder) {
    SceneObject* root = SceneObject::Create("Top Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 100;
    // With the reference resolution equal to the screen, one canvas unit is one pixel, so the
    // positions below match the offsets sampled later.
    root->AddComponent<CanvasScaler>()->referenceResolution = {static_cast<float>(Screen::width()),
                                                                static_cast<float>(Screen::height())};
    // Siblings are added in the order of the calls, and that order is what the test is about:
    // moving a call changes what covers what.
    auto element = [&](const std::string& name, glm::vec2 position, glm::vec2 size) {
        SceneObject* o = SceneObject::Create(name, &root->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return o;
    };
    auto text = [&](const std::string& name, glm::vec2 position) {
        auto* t = element(name, position, {300, 120})->AddComponent<Text>();
        t->text = "MMMM";
        t->fontSize = 90;
        t->alignment = TextAnchor::MiddleCenter;
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
        return t;
    };
    text("Panel Left", {-150, 0});
    text("Panel Right", {150, 0});
    // An image without a sprite, in opaque black, that must hide "Panel Left".
    element("Dim", {-150, 0}, {300, 160})->AddComponent<Image>()->color = Color(0, 0, 0);
    // The image keeps a plain pointer to this local sprite, so the sprite has to outlive the
    // canvas.
    Sprite picture;
    picture.texture = Texture::CreatePattern(TexturePattern::Solid, 4, 4, Color(0, 0, 1), Color(0, 0, 1));
    element("Picture", {150, 0}, {300, 160})->AddComponent<Image>()->sprite = &picture;
    // Comes after the picture, so this text must stay visible while "Panel Right" beneath is
    // covered.
    text("Caption", {150, 0});
    engine_.StepFrames(2);
    ASSERT_TRUE(RenderSystem::Get().device().ReadPixels(Screen::width(), Screen::height(), pixels_));
    const glm::vec2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
    int leftLight = 0, rightLight = 0, rightBlue = 0;
    // Both sampled areas lie inside the 300 x 160 covers, which reach from 0 to 300 pixels
    // sideways and 80 up and down. Each side gets 131 x 41 = 5371 samples.
    for (int dy = -40; dy <= 40; dy += 2)
        for (int dx = 20; dx <= 280; dx += 2) {
            const Pixel l = At(centre + glm::vec2(-dx, dy)), r = At(centre + glm::vec2(dx, dy));
            leftLight += l.r > 60 || l.g > 60 || l.b > 60;
            // White and the picture's blue both have a full blue channel, so red tells the caption
            // from the picture.
            rightLight += r.r > 235 && r.g > 235;
            rightBlue += r.b > 235 && r.r < 20;
        }
    EXPECT_EQ(leftLight, 0) << "a text shows through the picture drawn after it";
    EXPECT_GT(rightLight, 100) << "the caption drawn after the textured picture is hidden";
    EXPECT_GT(rightBlue, 100);
    SceneObject::Destroy(root);
    engine_.Step(1.0 / 60);  // gone before the picture it shows
}

TEST_F(GLDemo, ScreenshotsAreWrittenAsPng) {
    const std::string path = (std::filesystem::temp_directory_path() / "muzzle_render_test" / "shot.png").string();
    // A file left by an earlier run could otherwise pass for a new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(SaveScreenshot(path));
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, so a pixel is always 4 bytes in data; n
    // receives the file's own count.
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, Screen::width());
    EXPECT_EQ(h, Screen::height());
    // The file's top row is the screen's top row.
    const Pixel top = At({10, static_cast<float>(Screen::height() - 1)});
    EXPECT_EQ(data[10 * 4], top.r);
    EXPECT_EQ(data[10 * 4 + 2], top.b);
    stbi_image_free(data);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// The mipmaps made for an upload are the ones the driver would make itself, texel for texel, at every level.
TEST_F(GLDemo, MipmapLevelsMatchTheDriversOwn) {
    // A fixed seed gives the same texels on every run, so a mismatch can be repeated.
    std::mt19937 random(7);
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glGenFramebuffers(1, &framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Wide, tall and one-texel-wide sizes: once a side reaches 1 it stays there while the other
    // goes on halving, as 8 x 64 does after 1 x 8.
    for (const auto& [width, height] : {std::pair{64, 32}, {8, 64}, {256, 32}, {1, 16}}) {
        std::vector<uint8_t> level(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (uint8_t& v : level) v = static_cast<uint8_t>(random());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        int w = width, h = height;
        for (GLint i = 1; w > 1 || h > 1; ++i) {
            // Needs the size of the level it reads, so w and h are halved only afterwards. Each
            // level is built from our own previous one, so an early error carries into the later
            // levels.
            level = NextMipLevel(level, w, h);
            w = std::max(w / 2, 1);
            h = std::max(h / 2, 1);
            ASSERT_EQ(level.size(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            // glReadPixels reads from a framebuffer, so each level is attached in turn to get the
            // driver's texels back.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, i);
            std::vector<uint8_t> driver(level.size());
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, driver.data());
            EXPECT_EQ(level, driver) << width << " x " << height << ", level " << i;
        }
    }
    // The context is shared with later tests, which need the window's own framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

TEST(ScreenFit, APortraitPictureKeepsItsShapeInAnyWindow) {
    const float narrowest = 9.0f / 21.0f, widest = 9.0f / 16.0f;
    const struct {
        int w, h;
        Rect area;
    } cases[] = {
        {720, 1280, Rect(0, 0, 720, 1280)},     // 9:16 fills
        {600, 1280, Rect(0, 0, 600, 1280)},     // between the bounds fills
        {1920, 1080, Rect(656, 0, 608, 1080)},  // landscape: bars beside
        {540, 1400, Rect(0, 70, 540, 1260)},    // narrower than 9:21: bars above and below
        {1, 1, Rect(0, 0, 1, 1)},
    };
    // For 1920 x 1080 the widest picture is 1080 * 9 / 16 = 607.5, rounded to 608, with (1920 -
    // 608) / 2 = 656 on each side. For 1 x 1 the width of 0.5625 rounds to 1, not to 0.
    for (const auto& c : cases) {
        const Rect area = Screen::FitAspect(c.w, c.h, narrowest, widest);
        EXPECT_EQ(area.x, c.area.x) << c.w << "x" << c.h;
        EXPECT_EQ(area.y, c.area.y) << c.w << "x" << c.h;
        EXPECT_EQ(area.width, c.area.width) << c.w << "x" << c.h;
        EXPECT_EQ(area.height, c.area.height) << c.w << "x" << c.h;
    }
    EXPECT_EQ(Screen::FitAspect(1920, 1080, 0, 0).width, 1920);  // no bounds: the whole surface
}

TEST(ScreenFit, AWideWindowDrawsThePictureBetweenBlackBars) {
    WindowOptions options;
    options.visible = false;
    options.vsync = false;
    options.width = 400;
    options.height = 300;
    options.minAspect = 9.0f / 21.0f;
    options.maxAspect = 9.0f / 16.0f;
    Window window;
    ASSERT_TRUE(window.Open(options)) << "no GL context";
    {
        // The inner scope ends the engine before the window closes.
        Engine engine;
        RenderSystem::Get().SetDevice(std::make_unique<GLDevice>());
        // 300 * 9 / 16 = 168.75 rounds to 169, and half of the remaining 231 pixels, rounded down,
        // is 115.
        EXPECT_EQ(Screen::width(), 169);
        EXPECT_EQ(Screen::height(), 300);
        EXPECT_EQ(Screen::originX(), 115);
        auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(1, 0, 0);
        engine.Step(1.0 / 60);
        Screen::SetOrigin(0, 0);  // read the whole surface, bars included
        Screen::SetSize(400, 300);
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(RenderSystem::Get().device().ReadPixels(400, 300, pixels));
        // Red channel in row 150, at half height. The picture covers columns 115 to 283, so 50 and
        // 350 fall in the bars.
        auto red = [&](int x) { return pixels[(150 * 400 + static_cast<size_t>(x)) * 4]; };
        EXPECT_LT(red(50), 10);    // left bar
        EXPECT_GT(red(200), 240);  // the picture
        EXPECT_LT(red(350), 10);   // right bar
    }
    window.Close();
    // Later tests would otherwise inherit the 400 x 300 set above.
    Screen::SetSize(720, 1280);
}
