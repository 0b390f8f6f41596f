-- What a new database starts with.

---- Settings. A row's texts overwrite the game's built-in ones, so they repeat them.

-- Advertising: interstitials and banners in Japan (0, 1) and elsewhere (2, 3).
-- Rows 0 to 9 are those that the game falls back on without a server. An int01 of 1 switches a banner off.
INSERT INTO settings (id, int01, int02, int03, int04) VALUES
    (0, 0, 1, 40, 0),
    (1, 0, 0, 100, 0),
    (2, 0, 1, 40, 0),
    (3, 0, 0, 100, 0);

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

INSERT INTO presents (elementVolume, userMessage) VALUES (10, 'ようこそ！ Welcome! 欢迎！');

INSERT INTO offers (id, interval_type, interval_volume, url, title, title_en, message, message_en,
                    text_ok, text_ok_en, text_ng, text_ng_en) VALUES
    (1, 1, 30, 'https://store.example.com/marrowgate',
     '待ったチケットをプレゼント', 'A free undo ticket',
     'Marrowgateのストアページを開くと、対局で使える待ったチケットを1枚差し上げます。',
     'Open the Marrowgate store page and get a ticket that takes back one move in a game.',
     '受け取る', 'Get it', 'あとで', 'Later');

---- A few problems of our own, so that the lists of posted problems are not empty. Each has one solution, and no piece
---- is left over.

INSERT INTO problems (generate_id, user_name, te, title, user_comment, tag, board_data) VALUES
    ('marrowgate', 'Marrowgate', 7, '竜の追走', '初手は思い切って。 Be bold on the first move.', '7手詰め/捨て駒/竜',
     '0,0,0,0,0,1,0,1,0,0,18,4,4,3,2,2,0,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,4,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,24,0,64,_64,0,0,0,0,15,0,0,21,0,64,_64,64,64,64,64,64,64,64,64,64,64,_'),
    ('marrowgate', 'Marrowgate', 5, '跳ねる桂', '遠くの桂にも出番あり。 Use the far knight.', '5手詰め/捨て駒/桂',
     '0,0,0,0,0,1,0,0,0,0,18,4,3,3,2,1,2,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,3,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,4,0,6,21,0,64,_64,0,0,0,0,0,0,24,0,0,64,_64,64,64,64,64,64,64,64,64,64,64,_'),
    ('marrowgate', 'Marrowgate', 5, '金を動かせ', '守りの金がじゃまです。 That gold is in the way.', '5手詰め/捨て駒/桂',
     '0,0,0,1,0,0,0,1,0,0,18,4,3,4,3,2,0,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,15,0,0,0,21,64,_64,0,0,0,0,0,0,0,0,24,64,_64,64,64,64,64,64,64,64,64,64,64,_'),
    ('marrowgate', 'Marrowgate', 3, '隅へどうぞ', '玉を狭いほうへ。 Invite the king into the corner.', '3手詰め/捨て駒/初心者向け',
     '0,0,0,0,1,0,0,1,0,0,18,3,4,2,4,1,1,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,14,0,64,_' ||
     '64,0,0,0,0,0,0,0,18,0,64,_64,0,0,0,0,0,20,0,24,0,64,_64,64,64,64,64,64,64,64,64,64,64,_'),
    ('marrowgate', 'Marrowgate', 3, '竜の一閃', '大駒を惜しまずに。 Do not spare the dragon.', '3手詰め/捨て駒/竜',
     '0,0,0,0,0,1,0,0,0,0,18,3,4,4,2,2,1,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,15,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,5,64,_' ||
     '64,0,0,0,0,0,18,0,0,0,64,_64,0,0,0,0,0,0,24,0,0,64,_64,64,64,64,64,64,64,64,64,64,64,_'),
    ('marrowgate', 'Marrowgate', 1, 'はじめの一歩', '角の利きに注目。 Follow the bishop.', '1手詰め/初心者向け',
     '0,0,0,0,0,1,0,0,0,0,18,4,4,4,3,1,2,1,_' ||
     '64,64,64,64,64,64,64,64,64,64,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,0,0,64,_' ||
     '64,0,0,0,0,0,0,0,0,0,64,_64,0,0,0,0,0,0,0,6,24,64,_64,64,64,64,64,64,64,64,64,64,64,_');
