#!/usr/bin/env python3
"""Sends reports and time-attack uploads that name what is not there, and shows which of them the server stores.

A player reports a problem that does not exist, another player's draft, a poster who is not the problem's, a comment
that does not exist and one that was withdrawn, and uploads time-attack rows under 1900-01-01, 9999-12-31 and three
days either side of today.

    bench/impossible_reports.py
    bench/impossible_reports.py /path/to/marrowgate-server

It starts build/bin/marrowgate-server (or the program given) on a new database in a temporary folder.
"""

import subprocess, sys, tempfile, sqlite3, http.client, urllib.parse, json, datetime
from pathlib import Path
ROOT = Path(__file__).resolve().parent.parent
prog = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/bin/marrowgate-server")
d = tempfile.TemporaryDirectory(); db = Path(d.name)/"s.db"
srv = subprocess.Popen([prog, "--port", "0", "--db", str(db)], stdout=subprocess.PIPE, text=True)
port = int(srv.stdout.readline().split(":")[-1])
def post(path, form):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    c.request("POST", path, urllib.parse.urlencode(form), {"Content-Type": "application/x-www-form-urlencoded"})
    r = c.getresponse(); return r.status, r.read().decode()
def reg():
    return json.loads(post("/Marrowgate/user/register", {"appVer": "1", "model": "m"})[1])
a, b = reg(), reg()
def problem(u, active):
    st, body = post("/api/UserProblem/InsertUserProblemListActive", {"generate_id": u["generateId"], "user_name": "p", "board_data": "0,_", "te": "3", "title": "t", "active": active, "secret": u["secret"]})
    return json.loads(body)["userProblemList"][0]["id"]
pub, draft = problem(b, 1), problem(b, 2)
st, body = post("/api/UserProblemComment/InsertUserProblemCommentList", {"generate_id": b["generateId"], "problem_id": pub, "comment": "x", "secret": b["secret"]})
cid = json.loads(body)["userProblemCommentList"][0]["id"]
post("/api/UserProblemComment/UpDateUserProblemCommentChangeActive", {"id": cid, "generate_id": b["generateId"], "secret": b["secret"]})
cases = [
  ("poster report, no such problem", "/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory", {"ng_generate_id": b["generateId"], "problem_id": 999}),
  ("poster report, another's draft", "/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory", {"ng_generate_id": b["generateId"], "problem_id": draft}),
  ("poster report, not the problem's poster", "/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory", {"ng_generate_id": a["generateId"], "problem_id": pub}),
  ("comment report, no such comment", "/api/UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", {"comment_id": 999}),
  ("comment report, withdrawn comment", "/api/UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", {"comment_id": cid}),
]
today = datetime.datetime.now(datetime.timezone.utc).date()
for date in ["19000101", "99991231", (today - datetime.timedelta(days=3)).strftime("%Y%m%d"), (today + datetime.timedelta(days=3)).strftime("%Y%m%d")]:
    cases.append((f"time-attack upload under {date}", "/Marrowgate/ranking/replaceRanking", {"total": 1, "date_int": date}))
stored = 0
for name, path, form in cases:
    with sqlite3.connect(db) as c:
        before = sum(c.execute(f"SELECT count(*) FROM {t}").fetchone()[0] for t in ["poster_reports", "comment_reports"]) + c.execute("SELECT count(*) FROM time_attack").fetchone()[0]
        ups = c.execute("SELECT coalesce(max(upload_order),0) FROM time_attack").fetchone()[0]
    st, body = post(path, dict(form, generate_id=a["generateId"], secret=a["secret"]))
    with sqlite3.connect(db) as c:
        after = sum(c.execute(f"SELECT count(*) FROM {t}").fetchone()[0] for t in ["poster_reports", "comment_reports"]) + c.execute("SELECT count(*) FROM time_attack").fetchone()[0]
        ups2 = c.execute("SELECT coalesce(max(upload_order),0) FROM time_attack").fetchone()[0]
    kept = after > before or ups2 > ups
    stored += kept
    print(f"  {name}: {st} {json.loads(body).get('error') if body.startswith('{') else body} -> {'stored' if kept else 'nothing stored'}")
print(f"{stored} of {len(cases)} stored")
srv.terminate(); srv.wait()
