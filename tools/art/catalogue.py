"""Every picture the game loads, with the function that draws it.

BALL_IMAGES is in the order of the ball-image enumeration (index = enumeration value); the
path is the resource path below "Sprites/BallThemes/" and "Sprites/BallThemesGrey/".
"""
import balls_basic as basic
import balls_candy as candy
import balls_emoji as emoji
import balls_flags as flags
import balls_food as food
import balls_gems as gems
import balls_planets as planets
import balls_sports as sports
import factory
import panel_art
import ui_sprites as ui

BALL_IMAGES = (
    [
        ("Circle/Circle", basic.circle),
        ("Circle/CircleIcon", basic.circle_icon),
        ("Square/Square", basic.square),
        ("LuckyBall/LuckyBall", basic.lucky),
        ("Watermelon/Watermelon1", basic.watermelon_large),
        ("Watermelon/Watermelon2_1", basic.watermelon_medium),
        ("Watermelon/Watermelon3_1", basic.watermelon_small),
        ("Candy/Candy_Corn", candy.candy_corn),
        ("Candy/Carmel_Squares", candy.carmel_squares),
        ("Candy/Chocolate_Kiss", candy.chocolate_kiss),
        ("Candy/Cotton_Candy", candy.cotton_candy),
        ("Candy/Gum_Ball", candy.gum_ball),
        ("Candy/Gum_Drop", candy.gum_drop),
        ("Candy/Gummy_Bear", candy.gummy_bear),
        ("Candy/Jelly_Bean", candy.jelly_bean),
        ("Candy/Lollipop", candy.lollipop),
        ("Candy/Marshmallow", candy.marshmallow),
        ("Candy/Mint", candy.mint),
        ("Candy/White_Chocolate", candy.white_chocolate),
        ("Sports/1ball", sports.one_ball),
        ("Sports/American_Football", sports.american_football),
        ("Sports/Baseball", sports.baseball),
        ("Sports/Basketball", sports.basketball),
        ("Sports/Beachball", sports.beachball),
        ("Sports/Bowling", sports.bowling),
        ("Sports/Football", sports.football),
        ("Sports/GolfBall", sports.golf_ball),
        ("Sports/Hockey", sports.hockey),
        ("Sports/Tennisball", sports.tennisball),
        ("Sports/Volleyball", sports.volleyball),
        ("Sports/Yogaball", sports.yogaball),
        ("Planets/Asteroid", planets.asteroid),
        ("Planets/Pluto", planets.pluto),
        ("Planets/Neptune", planets.neptune),
        ("Planets/Uranus", planets.uranus),
        ("Planets/Saturn", planets.saturn),
        ("Planets/Jupiter", planets.jupiter),
        ("Planets/Mars", planets.mars),
        ("Planets/Moon", planets.moon),
        ("Planets/Earth", planets.earth),
        ("Planets/Venus", planets.venus),
        ("Planets/Mercury", planets.mercury),
        ("Planets/Sun", planets.sun),
    ]
    + [(f"Gems/Gem_{i}", getattr(gems, f"gem_{i}")) for i in range(1, 13)]
    + [
        ("Food/Egg", food.egg),
        ("Food/Pancakes", food.pancakes),
        ("Food/Hamburger", food.hamburger),
        ("Food/Fries", food.fries),
        ("Food/Chicken", food.chicken),
        ("Food/Pizza", food.pizza),
        ("Food/Popcorn", food.popcorn),
        ("Food/Soda", food.soda),
        ("Food/Cookie", food.cookie),
        ("Food/Ice Cream", food.ice_cream),
        ("Food/Pie", food.pie),
        ("Food/Doughnut", food.doughnut),
        ("Flags/united-states", flags.united_states),
        ("Flags/germany", flags.germany),
        ("Flags/united-kingdom", flags.united_kingdom),
        ("Flags/france", flags.france),
        ("Flags/italy", flags.italy),
        ("Flags/china", flags.china),
        ("Flags/japan", flags.japan),
        ("Flags/brazil", flags.brazil),
        ("Flags/canada", flags.canada),
        ("Flags/russia", flags.russia),
        ("Flags/switzerland", flags.switzerland),
        ("Flags/north-korea", flags.north_korea),
        ("Emoji/Emoji1", emoji.laaaa),
        ("Emoji/Emoji2", emoji.poop),
        ("Emoji/Emoji3", emoji.evil),
        ("Emoji/Emoji4", emoji.yum_yum),
        ("Emoji/Emoji5", emoji.oh_no),
        ("Emoji/Emoji6", emoji.ballin),
        ("Emoji/Emoji7", emoji.rice),
        ("Emoji/Emoji8", emoji.luv),
        ("Emoji/Emoji9", emoji.angry),
        ("Emoji/Emoji10", emoji.teehee),
        ("Emoji/Emoji11", emoji.hrmm),
        ("Emoji/Emoji12", emoji.alien),
    ]
)

# Shared UI sprites, in the order of the panel's sprite table; the name is the path below "Sprites/".
UI_SPRITES = [
    ("GravityBall", ui.gravity_ball),
    ("Hammer_Upgrade", ui.hammer_upgrade),
    ("Grinder_Upgrade", ui.grinder_upgrade),
    ("Pipe_Upgrade", ui.pipe_upgrade),
    ("ButtonBallImage", ui.button_ball_image),
    ("Lighting_2", ui.lighting),
    ("warp", ui.warp),
    ("Play_Video_Simple", ui.play_video),
    ("Gold1", ui.gold1),
    ("Chart", ui.chart),
    ("Facebook", ui.facebook),
    ("Twitter", ui.twitter),
    ("Padlock", ui.padlock),
    ("Speaker", ui.speaker),
    ("MusicNote", ui.music_note),
]

# The screens' pieces below "Sprites/UI/", named as the scene content names them.
PANEL_PIECES = panel_art.PIECES

# Factory pieces below "Sprites/Factory/", named after the scene templates that show them.
FACTORY_PIECES = [
    ("Pipe", factory.generator_box),
    ("Ramp", factory.ramp),
    ("RedButton", factory.red_button),
    ("Wire", factory.wire),
    ("Funnel", factory.funnel),
    ("OverflowOff", factory.overflow_off),
    ("OverflowOn", factory.overflow_on),
    ("Hammer", factory.hammer),
    ("Filter", factory.filter_block),
    ("Grinder", factory.grinder_rotor),
    ("Tooth", factory.tooth),
    ("ConveyorBlock", factory.conveyor_block),
    ("BackgroundTile", factory.background_tile),
    ("BackgroundShade", factory.background_gradient),
    ("Wall", factory.wall_strip),
]
