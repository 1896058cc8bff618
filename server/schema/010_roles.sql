-- The two kinds of client session. Roles and accounts are global to the server while every
-- test suite loads its own database, so they are created idempotently here and their
-- per-database privileges are granted again by every load (090_grants.sql).
CREATE ROLE IF NOT EXISTS kora_bayi;
CREATE ROLE IF NOT EXISTS kora_plasiyer;
