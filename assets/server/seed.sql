-- What a new database starts with.

---- Settings. A row's texts overwrite the game's built-in ones, so they repeat them.

-- Advertising: interstitials and banners in Japan (0, 1) and elsewhere (2, 3).
-- A banner's int01 of 1 switches it off, because the table `ads` below fills the title's one strip.
INSERT INTO settings (id, int01, int02, int03, int04) VALUES
    (0, 0, 1, 40, 0),
    (1, 1, 0, 100, 0),
    (2, 0, 1, 40, 0),
    (3, 1, 0, 100, 0);

-- Review questions in Japan and elsewhere: their counts (4, 5), texts (6, 7) and links (8, 9).
INSERT INTO settings (id, int01, int02, int03) VALUES (4, 0, 3, 5), (5, 0, 3, 5);
INSERT INTO settings (id, string01, string02, string03, string04, string05, string06, string07, string08, string09) VALUES
    (6, 'このアプリは気に入っていただけましたか？', 'はい', 'あんまり',
     '少しでもよいアプリになるように日々改善を行っております。★5レビューで応援していただけると開発者一同、大変励みになります。',
     '応援する', 'いやだ',
     '少しでもよいアプリになるようにフィードバックをくれませんか？', 'いいよ', 'いやだ'),
    (7, 'Do you like this app?', 'Yes!', 'Not really',
     'How about a rating on the GooglePlay, then?', 'Ok, sure', 'No, thanks',
     'Would you mind giving us some feedback?', 'Ok, sure', 'No, thanks');
INSERT INTO settings (id, string03) VALUES
    (8, 'https://store.example.com/quillbrook-shogi'),
    (9, 'https://store.example.com/quillbrook-shogi');

INSERT INTO settings (id, int01, int02, int03, int04) VALUES
    (10, 0, 0, 0, 0), -- not used
    (11, 3, 0, 0, 0), -- results before the rating prompt; its empty texts leave the built-in ones in use
    (12, 0, 3, 3, 0), -- int02 undos in a game, int03 undo videos a day; with either at 0 undo stays covered
    (13, 0, 0, 0, 0), -- weights of the four networks in the draw for an advertisement at a result
    (15, 100, 0, 0, 0), -- not used
    (16, 0, 0, 0, 0), -- not used
    (17, 10, 0, 0, 0), -- games before the first interstitial
    (20, 0, 0, 0, 0), -- the weights of row 13 for the screens other than the game against the computer
    (21, 600, 3, 0, 0), -- seconds between fortune draws
    (22, 0, 0, 0, 0), -- replaced by row 23
    (23, 0, 0, 0, 0), -- 1 adds a link to the quit dialog: string01 caption, string03 in English, string02 address
    (24, 5, -1, 0, 0), -- the price of a hint, the hint mode, the sale badge
    (25, 100, 0, 0, 0); -- solved problems between two mentions of our other app

-- The title screen's link button.
INSERT INTO settings (id, string01) VALUES (14, 'https://store.example.com/quillbrook-shogi');

-- The second rating prompt: whether it is used, and after how many results.
INSERT INTO settings (id, int01, int02, string02, string03, string04, string05, string06, string07) VALUES
    (18, 1, 10, '将棋を楽しんで頂けてますか？', 'はい', 'あんまり', 'Do you enjoy shogi?', 'Yes', 'No');

-- The update prompt: 1 to use it, the newest version code, the lowest one prompted, 1 to make it compulsory.
INSERT INTO settings (id, int01, int02, int03, int04, string02) VALUES
    (19, 0, 1, 1, 0, '最新のバージョンに' || char(10) || 'アップデート可能です');

-- The invitation to compose a problem, and the solved problems between two of them.
INSERT INTO settings (id, int01, string02, string03, string04, string05, string06, string07) VALUES
    (26, 60, '詰将棋を自分で' || char(10) || '作ってみませんか？', '作ってみる', 'あとで', 'Do you enjoy shogi?', 'Yes', 'No');

-- The text that goes with a shared problem, its hash tags and the two store pages.
INSERT INTO settings (id, string02, string03, string04, string05) VALUES
    (27, '解けたらイイねボタンお願いします！' || char(10, 10) || 'アプリで詰将棋しませんか？' || char(10, 10),
     ' #詰将棋 #将棋 #shogi ' || char(10, 10),
     'https://store.example.com/marrowgate?id=com.quillbrook.marrowgate&referrer=utm_source%3D4',
     'https://store.example.com/ios/marrowgate');

---- The banner on the title screen, in Japan and elsewhere

INSERT INTO ads (id, active, state01) VALUES (1, 1, 100), (1001, 1, 100);

---- Gifts

INSERT INTO presents (elementVolume, userMessage) VALUES (10, 'ようこそ！ Welcome!');

INSERT INTO offers (id, interval_type, interval_volume, url, title, title_en, message, message_en,
                    text_ok, text_ok_en, text_ng, text_ng_en) VALUES
    (1, 1, 30, 'https://store.example.com/marrowgate',
     '待ったチケットをプレゼント', 'A free undo ticket',
     'Marrowgateのストアページを開くと、対局で使える待ったチケットを1枚差し上げます。',
     'Open the Marrowgate store page and get a ticket that takes back one move in a game.',
     '受け取る', 'Get it', 'あとで', 'Later');
