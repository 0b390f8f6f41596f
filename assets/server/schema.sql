-- The tables of a new database. Columns are named as on the wire wherever a row is sent or received whole.
-- Times are local, as '2026-01-05T09:00:00'. `generate_id` is a user id.

---- Users

-- A request that acts as a user must carry their secret, which only their game keeps. `secret_digest` is its SHA-256,
-- null until one has been given. A user registered before there were secrets is given one by a login that sends the
-- `model` they registered with, and another by each such login until a request has brought it (`secret_proven` 0).
-- One handed out at registration comes in the same reply as the id, so no login renews it (`secret_proven` 1).
CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    generate_id TEXT NOT NULL UNIQUE DEFAULT (lower(hex(randomblob(16)))),
    public_id TEXT NOT NULL DEFAULT (upper(hex(randomblob(4)))),
    country_code TEXT NOT NULL DEFAULT '', user_name TEXT NOT NULL DEFAULT '',
    app_ver TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '',
    -- 1 record slot last filled, 2 stars, 3 diamonds, 4 sakin
    int01 INTEGER NOT NULL DEFAULT 0, int02 INTEGER NOT NULL DEFAULT 0, int03 INTEGER NOT NULL DEFAULT 0,
    int04 INTEGER NOT NULL DEFAULT 0, int05 INTEGER NOT NULL DEFAULT 0, int06 INTEGER NOT NULL DEFAULT 0,
    int07 INTEGER NOT NULL DEFAULT 0, int08 INTEGER NOT NULL DEFAULT 0, int09 INTEGER NOT NULL DEFAULT 0,
    int10 INTEGER NOT NULL DEFAULT 0,
    login_datetime TEXT,
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    secret_digest TEXT,
    secret_proven INTEGER NOT NULL DEFAULT 0
);

-- The users of the newer layer's own user service, which has ids of its own and no secrets: a login changes nothing.
CREATE TABLE profiles (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL UNIQUE DEFAULT (lower(hex(randomblob(16)))),
    public_id TEXT NOT NULL DEFAULT (upper(hex(randomblob(4)))),
    language TEXT, app_ver TEXT, model TEXT, insert_datetime TEXT, update_datetime TEXT
);

---- What the operator publishes

-- The client takes the rows by position, so the ids must run from 0 without a gap.
CREATE TABLE settings (
    id INTEGER PRIMARY KEY,
    int01 INTEGER, int02 INTEGER, int03 INTEGER, int04 INTEGER, int05 INTEGER, int06 INTEGER, int07 INTEGER,
    int08 INTEGER, int09 INTEGER, int10 INTEGER,
    string01 TEXT NOT NULL DEFAULT '', string02 TEXT NOT NULL DEFAULT '', string03 TEXT NOT NULL DEFAULT '',
    string04 TEXT NOT NULL DEFAULT '', string05 TEXT NOT NULL DEFAULT '', string06 TEXT NOT NULL DEFAULT '',
    string07 TEXT NOT NULL DEFAULT '', string08 TEXT NOT NULL DEFAULT '', string09 TEXT NOT NULL DEFAULT '',
    string10 TEXT NOT NULL DEFAULT '',
    datetime01 TEXT, datetime02 TEXT, datetime03 TEXT
);

-- Several rows may share an `id`; the client uses the first whose condition holds. The title screen shows id 1.
CREATE TABLE dialogs (
    id INTEGER NOT NULL DEFAULT 1,
    active INTEGER NOT NULL DEFAULT 1,
    startDatetime TEXT NOT NULL DEFAULT '2000-01-01T00:00:00',
    endDatetime TEXT NOT NULL DEFAULT '2099-12-31T23:59:59',
    ifType INTEGER, -- 1 version code below ifValue, 2 stage ifValue
    ifValue INTEGER, interval INTEGER,
    countryType INTEGER, -- 1 Japan only, 2 elsewhere only
    countType INTEGER, -- 0 every time, 1 once
    incentiveType INTEGER, incentiveValue INTEGER,
    title TEXT NOT NULL DEFAULT '', titleEn TEXT NOT NULL DEFAULT '',
    message TEXT NOT NULL DEFAULT '', messageEn TEXT NOT NULL DEFAULT '',
    -- A button's type: 0 closes, 1 opens the link in its string, 2 quits.
    leftActive INTEGER NOT NULL DEFAULT 1,
    leftText TEXT NOT NULL DEFAULT '', leftTextEn TEXT NOT NULL DEFAULT '',
    leftType INTEGER NOT NULL DEFAULT 0, leftInt INTEGER NOT NULL DEFAULT 0,
    leftString TEXT NOT NULL DEFAULT '',
    centerActive INTEGER NOT NULL DEFAULT 0,
    centerText TEXT NOT NULL DEFAULT '', centerTextEn TEXT NOT NULL DEFAULT '',
    centerType INTEGER NOT NULL DEFAULT 0, centerInt INTEGER NOT NULL DEFAULT 0,
    centerString TEXT NOT NULL DEFAULT '',
    rightActive INTEGER NOT NULL DEFAULT 0,
    rightText TEXT NOT NULL DEFAULT '', rightTextEn TEXT NOT NULL DEFAULT '',
    rightType INTEGER NOT NULL DEFAULT 0, rightInt INTEGER NOT NULL DEFAULT 0,
    rightString TEXT NOT NULL DEFAULT ''
);

CREATE TABLE offers (
    id INTEGER PRIMARY KEY,
    active_flg INTEGER DEFAULT 1,
    start_datetime TEXT NOT NULL DEFAULT '2000-01-01T00:00:00',
    end_datetime TEXT NOT NULL DEFAULT '2099-12-31T23:59:59',
    disp_type INTEGER DEFAULT 0, -- 0 only when no offer has been shown in this run
    interval_type INTEGER DEFAULT 0, -- 0 a refusal is final, else it holds for interval_volume fetches
    interval_volume INTEGER DEFAULT 0,
    state_code INTEGER, -- the lowest version code
    text_code INTEGER, is_one_time_only INTEGER,
    incentive_type INTEGER DEFAULT 1, -- 1 an undo ticket
    incentive_volume INTEGER DEFAULT 1,
    title TEXT, title_en TEXT, message TEXT, message_en TEXT,
    text_ok TEXT, text_ok_en TEXT, text_ng TEXT, text_ng_en TEXT,
    image_name TEXT, url TEXT, system_note TEXT
);

CREATE TABLE achievements (
    id INTEGER PRIMARY KEY,
    achieve_type INTEGER, achieve_num INTEGER, present_type INTEGER, present_num INTEGER,
    int01 INTEGER, int02 INTEGER, int03 INTEGER
);

-- `id` is the placement, plus 1000 for devices outside Japan. `stateNN` is the share of network NN in percent.
CREATE TABLE ads (
    id INTEGER PRIMARY KEY,
    active INTEGER NOT NULL DEFAULT 1,
    state01 INTEGER NOT NULL DEFAULT 0, state02 INTEGER NOT NULL DEFAULT 0, state03 INTEGER NOT NULL DEFAULT 0,
    state04 INTEGER NOT NULL DEFAULT 0, state05 INTEGER NOT NULL DEFAULT 0, state06 INTEGER NOT NULL DEFAULT 0,
    state07 INTEGER NOT NULL DEFAULT 0, state08 INTEGER NOT NULL DEFAULT 0, state09 INTEGER NOT NULL DEFAULT 0,
    state10 INTEGER NOT NULL DEFAULT 0,
    string01 TEXT NOT NULL DEFAULT '', string02 TEXT NOT NULL DEFAULT '', string03 TEXT NOT NULL DEFAULT '',
    string04 TEXT NOT NULL DEFAULT '', string05 TEXT NOT NULL DEFAULT ''
);

CREATE TABLE presents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    generate_id TEXT, -- null: for everyone
    presentType INTEGER NOT NULL DEFAULT 1,
    elementId INTEGER NOT NULL DEFAULT 1, -- 1 diamonds
    elementVolume INTEGER NOT NULL, -- a claim grants 0 to 10000 of them
    userMessage TEXT NOT NULL DEFAULT '',
    insert_datetime TEXT -- null: when the user registered
);

-- `elementId` and `elementVolume` are what the claim granted, whatever becomes of the present later.
CREATE TABLE present_claims (
    generate_id TEXT NOT NULL, present_id INTEGER NOT NULL, insert_datetime TEXT NOT NULL,
    elementId INTEGER, elementVolume INTEGER,
    UNIQUE (generate_id, present_id)
);

-- A user with an active row may neither post nor comment.
CREATE TABLE bans (
    id INTEGER PRIMARY KEY,
    active INTEGER NOT NULL DEFAULT 1,
    generate_id TEXT NOT NULL,
    comment TEXT NOT NULL DEFAULT '',
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);

-- Each is shown once on the user's title screen.
CREATE TABLE notices (
    id INTEGER PRIMARY KEY,
    active INTEGER NOT NULL DEFAULT 1,
    generate_id TEXT NOT NULL,
    message TEXT NOT NULL,
    receive INTEGER NOT NULL DEFAULT 0,
    receive_date TEXT NOT NULL DEFAULT '', receive_datetime TEXT NOT NULL DEFAULT ''
);

---- Events

-- `string01` is the user id and `int30` the version code; `type` decides what the other columns mean.
CREATE TABLE history (
    id INTEGER PRIMARY KEY,
    type INTEGER, string01 TEXT, string02 TEXT, string03 TEXT,
    int01 INTEGER, int02 INTEGER, int03 INTEGER, int04 INTEGER, int05 INTEGER, int06 INTEGER, int07 INTEGER,
    int08 INTEGER, int09 INTEGER, int10 INTEGER, int11 INTEGER, int12 INTEGER, int13 INTEGER, int14 INTEGER,
    int15 INTEGER, int16 INTEGER, int17 INTEGER, int18 INTEGER, int19 INTEGER, int20 INTEGER, int21 INTEGER,
    int22 INTEGER, int23 INTEGER, int24 INTEGER, int25 INTEGER, int26 INTEGER, int27 INTEGER, int28 INTEGER,
    int29 INTEGER, int30 INTEGER,
    insert_datetime TEXT
);

CREATE TABLE daily_logins (generate_id TEXT NOT NULL, date TEXT NOT NULL, UNIQUE (generate_id, date));

CREATE TABLE stage_plays (
    stageId INTEGER, stageVer INTEGER, playTime INTEGER, resultType INTEGER,
    int01 INTEGER, int02 INTEGER, int03 INTEGER, int04 INTEGER, int05 INTEGER, insert_datetime TEXT
);

CREATE TABLE stage_continues (stageId INTEGER, stageVer INTEGER, insert_datetime TEXT);

CREATE TABLE videos (
    generate_id TEXT, type_name TEXT, type_id INTEGER, get_type INTEGER, get_num INTEGER, play_level INTEGER,
    play_count INTEGER, debug INTEGER, sub_int INTEGER, sub_string TEXT, app_ver TEXT, insert_datetime TEXT
);

CREATE TABLE referrers (generate_id TEXT, referrer TEXT, click TEXT, "begin" TEXT, insert_datetime TEXT);

-- The first report of each device; nothing proves where a later one comes from, so it changes nothing.
CREATE TABLE installs (device_id TEXT PRIMARY KEY, package_name TEXT, referrer_string TEXT, insert_datetime TEXT);

-- t kind of hit, cid device, ul language, av version, cd screen, ec event, ea its description
CREATE TABLE analytics_hits (t TEXT, cid TEXT, ul TEXT, av TEXT, cd TEXT, ec TEXT, ea TEXT, insert_datetime TEXT);

---- Games, statistics and rankings

CREATE TABLE game_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    generate_id TEXT, kifu TEXT, level INTEGER, result INTEGER, play_type INTEGER, time INTEGER, count INTEGER,
    "order" INTEGER, "unique" INTEGER, oute_count INTEGER, app_ver INTEGER,
    int01 INTEGER, int02 INTEGER, int03 INTEGER, string01 TEXT, string02 TEXT, string03 TEXT,
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);
CREATE INDEX game_records_by_user ON game_records (generate_id);

-- The ids below these belong to the source games of the built-in problems.
INSERT INTO sqlite_sequence (name, seq) VALUES ('game_records', 100000000);

CREATE TABLE win_rates (
    table_name TEXT NOT NULL, stage INTEGER NOT NULL, plays INTEGER NOT NULL, failures INTEGER NOT NULL,
    update_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    PRIMARY KEY (table_name, stage)
) WITHOUT ROWID;

CREATE TABLE time_attack (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL UNIQUE,
    country_code TEXT NOT NULL DEFAULT '', user_name TEXT NOT NULL DEFAULT '',
    day INTEGER, daily INTEGER NOT NULL DEFAULT 0, -- yyyyMMdd, and the best of that day
    week INTEGER, score INTEGER NOT NULL DEFAULT 0, -- the Monday as yyyyMMdd, and the best of that week
    total INTEGER NOT NULL DEFAULT 0,
    int01 INTEGER NOT NULL DEFAULT 0, int02 INTEGER NOT NULL DEFAULT 0, int03 INTEGER NOT NULL DEFAULT 0,
    app_ver TEXT, model TEXT,
    upload_order INTEGER NOT NULL DEFAULT 0,
    update_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);
CREATE INDEX time_attack_by_day ON time_attack (day, daily DESC);
CREATE INDEX time_attack_by_week ON time_attack (week, score DESC);
CREATE INDEX time_attack_by_total ON time_attack (total DESC);
CREATE INDEX time_attack_by_upload ON time_attack (upload_order);

-- The highest cleared stage among the mates in one, three and five.
CREATE TABLE stage_progress (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL UNIQUE,
    country_code TEXT NOT NULL DEFAULT '', user_name TEXT NOT NULL DEFAULT '',
    one INTEGER NOT NULL DEFAULT 0, three INTEGER NOT NULL DEFAULT 0, five INTEGER NOT NULL DEFAULT 0,
    upload_order INTEGER NOT NULL DEFAULT 0,
    update_datetime TEXT
);
CREATE INDEX stage_progress_by_one ON stage_progress (one DESC);
CREATE INDEX stage_progress_by_three ON stage_progress (three DESC);
CREATE INDEX stage_progress_by_five ON stage_progress (five DESC);
CREATE INDEX stage_progress_by_upload ON stage_progress (upload_order);

CREATE TABLE mini_game_results (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL, type INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0,
    country_code TEXT, string01 TEXT, string02 TEXT, -- name and greeting
    grade INTEGER NOT NULL DEFAULT 0, rate INTEGER, point INTEGER, icon INTEGER,
    play INTEGER, win INTEGER, lose INTEGER, other INTEGER, data TEXT,
    app_ver TEXT, model TEXT, update_datetime TEXT,
    UNIQUE (generate_id, type, level)
);

---- Posted problems

-- Players' devices keep marks by the ids of problems and comments, so these ids are never used twice.
CREATE TABLE problems (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    active INTEGER NOT NULL DEFAULT 1, -- 0 deleted, 1 published, 2 draft, which only its poster sees
    publication INTEGER, -- rises with each first publication: a draft is new when it is posted, an edit is not
    generate_id TEXT NOT NULL,
    user_name TEXT NOT NULL DEFAULT '',
    board_data TEXT NOT NULL,
    te INTEGER NOT NULL,
    title TEXT NOT NULL DEFAULT '', user_comment TEXT NOT NULL DEFAULT '', tag TEXT NOT NULL DEFAULT '',
    play_count INTEGER NOT NULL DEFAULT 0, win_count INTEGER NOT NULL DEFAULT 0,
    good_count INTEGER NOT NULL DEFAULT 0, comment_count INTEGER NOT NULL DEFAULT 0,
    update_count INTEGER NOT NULL DEFAULT 0,
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    update_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);
CREATE INDEX problems_by_publication ON problems (publication, active);
CREATE INDEX problems_by_poster ON problems (generate_id);
CREATE INDEX problems_by_goods ON problems (active, good_count DESC);

CREATE TRIGGER problem_posted AFTER INSERT ON problems WHEN new.active = 1 BEGIN
    UPDATE problems SET publication = coalesce((SELECT max(publication) FROM problems), 0) + 1 WHERE id = new.id;
END;

CREATE TRIGGER draft_posted AFTER UPDATE OF active ON problems WHEN new.active = 1 AND new.publication IS NULL BEGIN
    UPDATE problems SET publication = coalesce((SELECT max(publication) FROM problems), 0) + 1 WHERE id = new.id;
END;

CREATE TABLE goods (
    problem_id INTEGER NOT NULL,
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),
    generate_id TEXT -- who gave it; null for goods given before the giver was kept, and after their account went
);
CREATE INDEX goods_by_time ON goods (insert_datetime, problem_id);
-- One good for each player and problem.
CREATE UNIQUE INDEX goods_by_giver ON goods (problem_id, generate_id);

-- A deleted account's goods still count, but no longer name the giver.
CREATE TRIGGER good_giver_deleted AFTER DELETE ON users BEGIN
    UPDATE goods SET generate_id = NULL WHERE generate_id = old.generate_id;
END;

CREATE TABLE problem_plays (
    id INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL, problem_id INTEGER NOT NULL,
    result INTEGER NOT NULL DEFAULT 0, -- 0 solved, 1 failed, 2 drawn
    play_time INTEGER NOT NULL DEFAULT 0, answer_chack INTEGER NOT NULL DEFAULT 0,
    insert_datetime TEXT
);

CREATE TABLE comments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    active INTEGER NOT NULL DEFAULT 1,
    generate_id TEXT NOT NULL, problem_id INTEGER NOT NULL, comment TEXT NOT NULL,
    insert_datetime TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime'))
);
CREATE INDEX comments_by_problem ON comments (problem_id);

CREATE TRIGGER comment_added AFTER INSERT ON comments BEGIN
    UPDATE problems SET comment_count = comment_count + (new.active = 1) WHERE id = new.problem_id;
END;

CREATE TRIGGER comment_switched AFTER UPDATE OF active ON comments BEGIN
    UPDATE problems SET comment_count = comment_count + (new.active = 1) - (old.active = 1) WHERE id = new.problem_id;
END;

CREATE TRIGGER comment_removed AFTER DELETE ON comments BEGIN
    UPDATE problems SET comment_count = comment_count - (old.active = 1) WHERE id = old.problem_id;
END;

CREATE TABLE poster_reports (
    id INTEGER PRIMARY KEY,
    generate_id TEXT, name TEXT, ng_generate_id TEXT, ng_name TEXT, problem_id INTEGER, insert_datetime TEXT
);

CREATE TABLE comment_reports (generate_id TEXT, comment_id INTEGER, comment TEXT, insert_datetime TEXT);

---- Account deletion

CREATE TRIGGER user_deleted AFTER DELETE ON users BEGIN
    DELETE FROM history WHERE string01 = old.generate_id;
    DELETE FROM comments WHERE problem_id IN (SELECT id FROM problems WHERE generate_id = old.generate_id);
    DELETE FROM goods WHERE problem_id IN (SELECT id FROM problems WHERE generate_id = old.generate_id);
    DELETE FROM daily_logins WHERE generate_id = old.generate_id;
    DELETE FROM present_claims WHERE generate_id = old.generate_id;
    DELETE FROM presents WHERE generate_id = old.generate_id;
    DELETE FROM videos WHERE generate_id = old.generate_id;
    DELETE FROM referrers WHERE generate_id = old.generate_id;
    DELETE FROM game_records WHERE generate_id = old.generate_id;
    DELETE FROM time_attack WHERE generate_id = old.generate_id;
    DELETE FROM stage_progress WHERE generate_id = old.generate_id;
    DELETE FROM mini_game_results WHERE generate_id = old.generate_id;
    DELETE FROM problems WHERE generate_id = old.generate_id;
    DELETE FROM problem_plays WHERE generate_id = old.generate_id;
    DELETE FROM comments WHERE generate_id = old.generate_id;
    DELETE FROM poster_reports WHERE generate_id = old.generate_id;
    DELETE FROM comment_reports WHERE generate_id = old.generate_id;
    DELETE FROM bans WHERE generate_id = old.generate_id;
    DELETE FROM notices WHERE generate_id = old.generate_id;
END;
